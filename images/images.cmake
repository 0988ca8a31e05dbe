# The pictures compiled into the game. tools/imagegen draws them all;
# `cmake --build build --target images` draws them anew into this folder.
set(TORVENKA_IMAGES images/cover.png images/cover@2x.png
                    images/icons/torvenka-32.png images/icons/torvenka-64.png)
foreach(puzzle 1 2)
  foreach(symbol 1 2 3 4 5 6 7 8 9)
    list(APPEND TORVENKA_IMAGES images/symbols/p${puzzle}-${symbol}.png
                                images/symbols/p${puzzle}-${symbol}@2x.png)
  endforeach()
endforeach()
# Icon sizes installed into the desktop's hicolor theme.
set(TORVENKA_ICON_SIZES 16 22 24 32 48 64 128 256)

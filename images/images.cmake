# Icon sizes drawn by tools/imagegen and installed into the desktop's hicolor
# theme.
set(TORVENKA_ICON_SIZES 16 22 24 32 48 64 128 256)
# The one icon the window itself carries.
set(TORVENKA_WINDOW_ICON_SIZE 64)

# The pictures compiled into the game. tools/imagegen draws them all;
# `cmake --build build --target images` draws them anew into this folder.
set(TORVENKA_IMAGES images/cover.png images/cover@2x.png
                    images/icons/torvenka-${TORVENKA_WINDOW_ICON_SIZE}.png)
foreach(puzzle 1 2)
  foreach(symbol 1 2 3 4 5 6 7 8 9)
    list(APPEND TORVENKA_IMAGES images/symbols/p${puzzle}-${symbol}.png
                                images/symbols/p${puzzle}-${symbol}@2x.png)
  endforeach()
endforeach()

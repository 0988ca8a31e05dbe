# Icon sizes drawn by tools/imagegen and installed into the desktop's hicolor
# theme.
set(TORVENKA_ICON_SIZES 16 22 24 32 48 64 128 256)
# The one icon the window itself carries.
set(TORVENKA_WINDOW_ICON_SIZE 64)
set(TORVENKA_WINDOW_ICON images/icons/torvenka-${TORVENKA_WINDOW_ICON_SIZE}.png)

# The pictures compiled into the game. tools/imagegen draws them all;
# `cmake --build build --target images` draws them anew into this folder.
#
# The ones the window shows at their one size, and its icon, are also
# compiled in already decoded (TORVENKA_DECODED_IMAGES, see
# images/decodedpictures.h), so the game starts without decoding a PNG;
# tools/decodepictures reads them with the same Qt, so the PNGs stay the
# pictures' source. The double-size ones are read from their PNGs only on a
# screen that needs them.
set(TORVENKA_IMAGES images/cover.png images/cover@2x.png ${TORVENKA_WINDOW_ICON})
set(TORVENKA_DECODED_IMAGES images/cover.png ${TORVENKA_WINDOW_ICON})
foreach(puzzle 1 2)
  foreach(symbol 1 2 3 4 5 6 7 8 9)
    set(name images/symbols/p${puzzle}-${symbol})
    list(APPEND TORVENKA_IMAGES ${name}.png ${name}@2x.png)
    list(APPEND TORVENKA_DECODED_IMAGES ${name}.png)
  endforeach()
endforeach()

add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/decodedpictures.cpp
  COMMAND torvenka-decodepictures ${CMAKE_CURRENT_BINARY_DIR}/decodedpictures.cpp
          ${CMAKE_CURRENT_SOURCE_DIR} ${TORVENKA_DECODED_IMAGES}
  DEPENDS torvenka-decodepictures ${TORVENKA_DECODED_IMAGES}
  COMMENT "Decoding the one-size pictures into decodedpictures.cpp"
  VERBATIM)

// Prints the key table as the documentation's key tables must name it, a
// key a line after its area ("board<TAB>Shift+R"), for
// scripts/key_tables_match_the_game.py. Keys only the keypad has are left
// out, as the documentation leaves them.

#include "keys/keytable.h"

#include <cstdio>

int main()
{
    for (const Keys::Area area : {Keys::Area::Board, Keys::Area::Palette})
        for (const Keys::Binding &binding : Keys::bindings())
            if (binding.in(area) && !binding.keypadOnly)
                std::printf("%s\t%s\n", area == Keys::Area::Board ? "board" : "palette",
                            qPrintable(Keys::nameOf(binding)));
    return 0;
}

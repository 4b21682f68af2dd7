#include "UnicarToSymbol.h"

unsigned char UnicarToSymbol(KyrUnicodeChar character) {
    return character <= 0xFF ? static_cast<unsigned char>(character) : static_cast<unsigned char>('?');
}

// The host's colour table ("DrwColorTable"), attached per session: the colours it holds are a record per table
// feature that tests set.
#pragma once
#include <map>

#include "KyrIDrwColorTable.h"

struct KyrDrwColorTableContents {
    struct Rgb {
        int red = 0, green = 0, blue = 0;
    };
    // The colours by legacy number; a number of 2..127 without one is refused.
    std::map<int, Rgb> colors;
};

class KyrDrwColorTableStandIn : public KyrIDrwColorTable {
    KyrDeclareClass;

public:
    static HRESULT Attach();
    static KyrDrwColorTableContents& Of(KyrBaseUnknown* table);

    HRESULT GetColor(int number, int& red, int& green, int& blue) override;
};

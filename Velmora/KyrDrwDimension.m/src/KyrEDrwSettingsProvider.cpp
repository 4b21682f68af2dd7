#include "KyrEDrwSettingsProvider.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwSettingsProvider, CacheExtension, KyrBaseUnknown, "KyrDrwCont", "KyrTlvCont",
                      "KyrPrtCont");

KyrEDrwSettingsProvider::KyrEDrwSettingsProvider() {
    // Analysis mode, then the five colours in the adapter's order.
    static const int kColors[5][3] = {{255, 0, 128}, {0, 0, 160}, {0, 0, 255}, {128, 64, 0}, {255, 133, 51}};
    _analysisMode = 1;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) _colors[i][j] = kColors[i][j];
}

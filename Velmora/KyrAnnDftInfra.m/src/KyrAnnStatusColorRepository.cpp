/*
 * Holds a list of named status colours and finds the one that applies to a set of status names.
 * Colours are checked when added, so a lookup can return the components as they are. The
 * repository owns its entries and frees them on removal or destruction. The order of the AddColor
 * calls matters, because it sets the priority in GetColor.
 */
#include "KyrAnnStatusColorRepository.h"

#include <new>

#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrAnnStatusColorRepository");

KyrImplementClass(KyrAnnStatusColorRepository, Implementation, KyrBaseUnknown, KyrNull);

KyrAnnStatusColorRepository::~KyrAnnStatusColorRepository() {
    RemoveAllColors();
}

HRESULT KyrAnnStatusColorRepository::GetColor(const KyrListValKyrString& names, unsigned& red, unsigned& green,
                                              unsigned& blue) {
    // Without a match the caller gets black together with S_FALSE, so the status is what tells
    // this from a colour that really is black.
    red = green = blue = 0;
    // The entry order decides: the status that entered first wins, whatever the order of the names.
    for (const std::unique_ptr<Entry>& entry : _entries) {
        if (!KyrCheckPointer(entry.get(), "")) continue;
        // With entries A then B and the names {B, A}, the outer loop reaches A first and returns
        // its colour.
        for (const KyrString& name : names) {
            if (entry->name == name) {
                red = entry->red;
                green = entry->green;
                blue = entry->blue;
                return S_OK;
            }
        }
    }
    return S_FALSE;
}

// Names are not compared with those already present: a second colour under the same name is stored
// but stays hidden, as GetColor stops at the first. To replace a colour, the repository has to be
// emptied and filled again.
HRESULT KyrAnnStatusColorRepository::AddColor(KyrString name, const unsigned components[3]) {
    if (!KyrCheckBool(name.GetLengthInChar() > 0, "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(components, "")) return E_UNEXPECTED;
    // The components are unsigned, so the upper bound is enough: 255 passes and 256 is refused.
    // This runs before the allocation, so a refused colour leaves the list unchanged.
    for (int i = 0; i < 3; ++i)
        if (!KyrCheckBool(components[i] < 256, "")) return E_UNEXPECTED;
    auto* entry = new (std::nothrow) Entry{name, components[0], components[1], components[2]};
    if (!KyrCheckPointer(entry, "")) return E_UNEXPECTED;
    // The list element is a unique_ptr and takes over the entry here.
    _entries.emplace_back(entry);
    return S_OK;
}

void KyrAnnStatusColorRepository::RemoveAllColors() {
    while (!_entries.empty()) _entries.pop_back();
}

// An ordered list of status colours, kept in memory.
#pragma once
#include <memory>
#include <vector>

#include "KyrIAnnStatusColorRepository.h"

// Looks colours up by a list of names and stores each one as a name with three unsigned
// components.
class KyrAnnStatusColorRepository : public KyrIAnnStatusColorRepository {
    KyrDeclareClass;

public:
    KyrAnnStatusColorRepository() = default;
    ~KyrAnnStatusColorRepository() override;

    HRESULT GetColor(const KyrListValKyrString& names, unsigned& red, unsigned& green, unsigned& blue) override;
    HRESULT AddColor(KyrString name, const unsigned components[3]) override;
    void RemoveAllColors() override;

private:
    struct Entry {
        KyrString name;
        unsigned red, green, blue;
    };
    // Growth of the vector moves the pointers, not the entries, so an Entry keeps its address.
    std::vector<std::unique_ptr<Entry>> _entries;
};

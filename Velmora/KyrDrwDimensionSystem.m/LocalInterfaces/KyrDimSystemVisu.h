// The visualisation of a dimension system ("DrwDimSystem"): drawn as the bag of its members' representations,
// kept up to date member by member, passing visual-property and show changes on to the members, and picked as a
// whole or through one member under the preference "DrwPrefDimSystemSel".
#pragma once
#include "KyrExtIVisu.h"
#include "KyrIDftDittoVisu.h"

class KyrDimSystemVisu : public KyrExtIVisu, public KyrIDftDittoVisu {
    KyrDeclareClass;

public:
    KyrDimSystemVisu();

    // A KyrDrwDimSystemRep of the members' representations (not registered); an empty 2D representation when the
    // members cannot be listed.
    KyrRep* BuildRep() override;
    // 1 for a member's change (its child replaced, or removed for a deletion); visual-property and show changes
    // reach every member, then the base answers; 0 for null.
    int ModifyRep(KyrNotification* notification) override;
    HRESULT DecodeGraphic(const KyrPickPath& path, KyrPathElement& element) override;

    // The members' ditto representations, each registered for its member.
    KyrRep* BuildDittoRep(KyrBaseUnknown* context, const Kyr3x3Matrix* matrix, int parameter) override;
    // The ditto form of a member's change: 1 when handled, else 0.
    int UpdateMemberRep(KyrBaseUnknown* context, KyrRep* rep, const Kyr3x3Matrix* matrix, KyrNotification* notification,
                        int flag) override;
};

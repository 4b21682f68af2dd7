// The system object of a dimension system ("DrwDimSystem"): takes existing dimensions in, makes new members from
// picked elements measured from the system's reference, gives members back to the system's owner, lists them and
// asks the line-up for a new layout.
#pragma once
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDrwDimSystem.h"

class KyrIDrwDimDimension;

class KyrDrwDimSystem : public KyrIDrwDimSystem {
    KyrDeclareClass;

public:
    KyrDrwDimSystem() = default;

    HRESULT CreateSystemDimensions(KyrBaseUnknown* element, KyrBaseUnknown** created, const KyrMathPoint2D* position,
                                   bool flag, int associativity) override;
    HRESULT RemoveDimension(KyrBaseUnknown* member) override;
    HRESULT GetDimensions(KyrListValKyrBaseUnknown_var& dimensions) override;
    HRESULT GetSystemType(int& type) override;
    HRESULT GetBaseDimension(KyrBaseUnknown** base) override;
    HRESULT UpdateLayout(int bits) override;

    // Takes one dimension from its owner's list into the system's list: S_OK, S_FALSE when it already is a member.
    HRESULT AddDimension(KyrIDrwDimDimension* dimension);
    // Gives one member back to the system's owner.
    HRESULT ReleaseMember(KyrBaseUnknown* member);
    // The reference element of a new member: a copy of a drafting connector for the context, else the element
    // itself as a feature.
    HRESULT DuplicateReference(KyrBaseUnknown* element, KyrIAnn2DPresentationContext* context,
                               KyrBaseUnknown_var& feature);

private:
    HRESULT CreateFromElement(KyrBaseUnknown* element, const KyrMathPoint2D& position, int associativity,
                              KyrIAnn2DPresentationContext* context, KyrBaseUnknown_var& member, int& type);
};

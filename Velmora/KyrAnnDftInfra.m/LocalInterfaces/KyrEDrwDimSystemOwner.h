// The owner text of a dimension system ("DrwDimSystem"): spread over its member dimensions and gathered from
// them; members that disagree answer 0x00040202 with the first member's text.
#pragma once
#include "KyrIOwner.h"
#include "KyrLists.h"

class KyrEDrwDimSystemOwner : public KyrIOwner {
    KyrDeclareClass;

public:
    HRESULT SetOwner(const wchar_t* owner) override;
    HRESULT SetOwner(const KyrUnicodeString& owner) override;
    HRESULT GetOwner(wchar_t** owner) override;
    HRESULT GetOwner(KyrUnicodeString& owner) override;

private:
    // The member dimensions; E_UNEXPECTED (reported) without a system or members.
    HRESULT Members(KyrListValKyrBaseUnknown_var& members);
};

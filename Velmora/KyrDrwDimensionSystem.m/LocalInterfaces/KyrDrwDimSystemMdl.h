// The model of a dimension system ("DrwDimSystem"): its stored settings (type, packed positioning mode, gap,
// value offset, display mode, symbols), its member list, the kind and direction its first member gives it, the
// build deferral and the release of its members, and its reference, new members from a selection and the
// repositioning of its members.
#pragma once
#include "KyrIDrwDimSystemMdl.h"
#include "KyrISpecAttrAccess.h"

class KyrAnnSelection;

class KyrDrwDimSystemMdl : public KyrIDrwDimSystemMdl {
    KyrDeclareClass;

public:
    KyrDrwDimSystemMdl() = default;

    HRESULT SetSystemType(unsigned char type) override;
    HRESULT GetSystemType(int& type) override;
    HRESULT GetSystemReference(KyrBaseUnknown_var& reference, KyrMathPoint2D& origin, const KyrMathPoint2D* pick,
                               KyrBaseUnknown_var* selection) override;
    HRESULT SetOffsetMode(unsigned char mode) override;
    HRESULT GetOffsetMode(int& mode) override;
    HRESULT SetPositioningGap(double gap) override;
    HRESULT GetPositioningGap(double& gap) override;
    HRESULT SetValueAlignment(int alignment) override;
    HRESULT GetValueAlignment(int& alignment) override;
    HRESULT SetValueOffset(double offset) override;
    HRESULT GetValueOffset(double& offset) override;
    HRESULT SetFunnelMode(unsigned char flag) override;
    HRESULT GetFunnelMode(unsigned char& flag) override;
    HRESULT SetOuterSymbol(unsigned char symbol) override;
    HRESULT GetOuterSymbol(int& symbol) override;
    HRESULT SetInnerSymbol(unsigned char symbol) override;
    HRESULT GetInnerSymbol(int& symbol) override;
    HRESULT SetDisplayMode(unsigned char mode) override;
    HRESULT GetDisplayMode(int& mode) override;
    HRESULT GetDimensionKind(int& kind) override;
    HRESULT GetDirection(int& measuringMode, int& representationMode, KyrBaseUnknown_var& reference,
                         double& angle) override;
    HRESULT GetDirection(int& measuringMode, int& representationMode, KyrBaseUnknown_var& reference, double& angle,
                         KyrBaseUnknown_var& dimensionLine) override;
    HRESULT AddDimensionFromSelection(KyrAnnSelection* selection, KyrBaseUnknown** created, unsigned char flag,
                                      int option) override;
    // Moves the base member's value by the offset (the pair's second value) and places the other members from it;
    // mode 2 only.
    HRESULT RepositionMembers(const double* offsets, int mode, int flag, const KyrMathPoint2D* point) override;
    HRESULT ReleaseDimensions(bool unsetOnly) override;
    void SuspendMembersBuild() override;
    void ResumeMembersBuild() override;

private:
    // GetSystemReference, the reference's selection (the caller's to delete; null without one) into selection
    // when given. The interface's selection output cannot hold a selection, so it is given none.
    HRESULT FindSystemReference(KyrBaseUnknown_var& reference, KyrMathPoint2D& origin, const KyrMathPoint2D* pick,
                                KyrAnnSelection** selection);
    KyrISpecAttrAccess* Access();
    // The access, or null with an internal check reported at the line.
    KyrISpecAttrAccess* CheckedAccess(int line);
    HRESULT SetOctetField(KyrISpecAttrKey* key, unsigned char value, int line);
    HRESULT GetOctetField(KyrISpecAttrKey* key, int& value, int line);
    HRESULT SetPackedBits(int keep, int bits, int line);
    HRESULT GetPacked(int& octet, int line);
    HRESULT SetDoubleField(KyrISpecAttrKey* key, double value, int line);
    HRESULT GetDoubleField(KyrISpecAttrKey* key, double& value, int line);
    HRESULT ReleaseOne(KyrBaseUnknown* member, int position);
};

// The behaviours a dimension system ("DrwDimSystem") answers as every drafting element does: local references
// after a copy, undo and redo, colour substitution, its display name and its knowledge instance. Most pass the
// request on to every member or to the system's line-up.
#pragma once
#include "KyrAnnInstanceAdapter.h"
#include "KyrAnnSubstituteColorAdapter.h"
#include "KyrEOsmAlias.h"
#include "KyrIDrwForLocalRef.h"
#include "KyrIDrwUndoRedo.h"

// Local references of a copied system: each member completes its own from the source's member at its position.
class KyrDrwDimSystemForLocalRef : public KyrIDrwForLocalRef {
    KyrDeclareClass;

public:
    KyrDrwDimSystemForLocalRef() = default;
    // Nothing of the system itself to adjust.
    HRESULT AdjustForLocalRef() override { return S_OK; }
    // E_FAIL when the two systems' member counts differ or a member fails (earlier members keep theirs); S_OK.
    HRESULT CompleteLocalCopy(KyrBaseUnknown* context, KyrBaseUnknown* source) override;
};

// Undo and redo: the line-up drops its engine, so that the next layout is built from the stored settings.
class KyrDrwDimSystemUndoRedo : public KyrIDrwUndoRedo {
    KyrDeclareClass;

public:
    KyrDrwDimSystemUndoRedo() = default;
    void UndoRedo() override;
};

// Colour substitution reaches every member that answers it.
class KyrEDimSystem2DSubstituteColor : public KyrAnnSubstituteColorAdapter {
    KyrDeclareClass;

public:
    KyrEDimSystem2DSubstituteColor() = default;
    // S_OK in every case.
    HRESULT SetSubstituteColor(unsigned int v1, unsigned int v2, unsigned int v3, unsigned int v4, unsigned int v5,
                               unsigned int v6, unsigned int v7, unsigned int v8) override;
};

// The display name of a system: its property "PersistentName", else the host's default name.
class KyrEDrwDimSystemAlias : public KyrEOsmAlias {
    KyrDeclareClass;

public:
    KyrEDrwDimSystemAlias() = default;
    KyrUnicodeString GetAlias() override;
    void SetAlias(const KyrUnicodeString& alias) override;
};

// The knowledge instance of a system: type "DrwDimSystem" and the text parameter "SystemType".
class KyrEDrwDimSystemInstance : public KyrAnnInstanceAdapter {
    KyrDeclareClass;

public:
    KyrEDrwDimSystemInstance() = default;

protected:
    HRESULT GetSpecificTypeName(KyrString& typeName) override;
    HRESULT DoGetSpecificValue(const KyrString& name, KyrBaseUnknown_var& value) override;
};

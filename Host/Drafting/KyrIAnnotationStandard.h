// The legacy annotation standard of a drawing's legacy annotation container: its name, its keyword parameters,
// its descriptions by type ("NUMERICAL_DISPLAY", "TOLERANCE", "CHARACTER_GRAPHISM"), the legacy fonts made for
// current fonts, the project element that carries its data blocks, its copy to another drawing and the font
// mapping flag; then the switch that makes it the current standard of the legacy routines.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

class KyrDrwStdDescription;
class KyrvaEntity;
struct KyrLgcStdParameter;

extern const KyrIID IID_KyrIAnnotationStandard;

class KyrIAnnotationStandard : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // "ISO", "ANSI", "DIN", "JIS" or empty; a name is kept as 16 blank-padded characters, "ANSI" as "ASME".
    virtual void SetStandardName(KyrUnicodeString name) = 0;
    virtual KyrUnicodeString GetStandardName() = 0;
    // Resets the standard element in place, or creates it when the container has none.
    virtual void InitStandard() = 0;
    // Loads the legacy routines' current standard from the standard element.
    virtual void ReloadStandard() = 0;
    // Makes the legacy routines forget their current standard and font mapping.
    virtual void ResetLegacyContext() = 0;
    // Reads the parameter named by the record into value (a buffer of the record's total size) and its origin
    // (2: the drawing's own value, 1: inherited). Mode 0 reads through the cache, 1 and 2 always from the
    // legacy routines (by keyword, by parameter number).
    virtual void GetParameter(const KyrLgcStdParameter* record, void* value, int* origin, int mode) = 0;
    // Writes one element, every element or the whole value, as the record's element index asks. S_OK when
    // written, S_FALSE when nothing was written.
    virtual HRESULT SetParameter(const KyrLgcStdParameter* record, const void* value) = 0;
    virtual void SynchronizeFontMapping() = 0;
    // A new legacy character graphism for a current font: its legacy number (its 8-character identifier, then a
    // terminator, written to identifier), 0, or -1 when the container, mapping table, mapping feature or font
    // is missing.
    virtual int CreateLegacyFont(const KyrUnicodeString& fontName, int kind, double valueA, double valueB,
                                 char identifier[9], bool flag) = 0;
    virtual void CollectGarbage() = 0;

    virtual int GetDescriptionCount(const char* type) = 0;
    // 1 for a description type (found gets the name's 1-based position, or 0), else 0.
    virtual int HasDescription(const char* type, KyrUnicodeString name, int& found) = 0;
    // 1 for a description type (name gets the 16 characters at the 1-based position), else 0.
    virtual int GetDescriptionName(const char* type, int index, KyrUnicodeString& name) = 0;
    // Writes the description into the legacy standard and reloads it: 1, or 0 when nothing could be written.
    virtual int AddDescription(KyrDrwStdDescription* description) = 0;
    // A new description the caller ends with its Release, or null.
    virtual KyrDrwStdDescription* GetDescriptionAt(const char* type, int index) = 0;
    virtual KyrDrwStdDescription* GetDescription(const char* type, KyrUnicodeString name) = 0;

    // Copies of the data blocks 281 and 282 of the project element of the entity's model (new arrays the caller
    // frees with delete[]) with their counts of reals.
    virtual HRESULT GetProjectElementData(KyrvaEntity* entity, double** block281, int* count281, double** block282,
                                          int* count282) = 0;
    virtual bool IsSameProjectElement(const double* block281, int count281, const double* block282,
                                      int count282) = 0;
    // A new project element under the container, made from the two blocks.
    virtual HRESULT CopyProjectElement(const double* block281, int count281, const double* block282,
                                       int count282) = 0;
    // Copies this standard and its font mapping to the target standard, then upgrades it from the current
    // standard of the target object's drawing.
    virtual HRESULT CopyStandard(KyrIAnnotationStandard* target, KyrBaseUnknown* targetObject) = 0;
    virtual bool IsFontMappingFlagSet() = 0;
    virtual void SetFontMappingFlag() = 0;

    // Makes this container's standard the current one of the legacy routines; E_FAIL when the container has no
    // valid legacy element.
    virtual HRESULT Activate() = 0;
};
typedef KyrSmartPtr<KyrIAnnotationStandard> KyrIAnnotationStandard_var;

// The host's answer of KyrIDftAnnDataFromStd on a drawing's standard feature ("DrwStandard"): the annotation data
// scripted for the name the standard carries at the time of the call (so a standard renamed or replaced in a
// drawing answers the new name's script), none until a test scripts it. A frame's name and type are each other's
// through the script's frames. A test may make a standard answer the interface no more (per session).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "KyrIDftAnnDataFromStd.h"
#include "KyrTypes.h"

// One datum by identifier: two texts and the status the standard answers with them.
struct KyrDrwStandardDatum {
    std::string text, characters;
    HRESULT status = S_OK;
};

// What a prefix or a font is drawn with; a failing or 0x00040201 status as the standard gives it.
struct KyrDrwStandardGlyph {
    std::string font, symbol;
    HRESULT status = S_OK;
};

struct KyrDrwStandardFrame {
    std::string name;
    int type = 0;
    int second = 0;
    double d[6] = {0, 0, 0, 0, 0, 0};
    HRESULT status = S_OK;  // a failing status: the frame's data cannot be read
};

struct KyrDrwStandardAnnDataScript {
    std::map<int, KyrDrwStandardDatum> data;           // other identifiers: 0x40201, nothing written
    std::vector<int> asked;                            // the identifiers asked, in order
    std::map<std::string, KyrDrwStandardGlyph> prefixes;  // other prefixes: E_FAIL
    std::map<std::string, KyrDrwStandardGlyph> fonts;     // by font name, the mapped name as font; others: E_FAIL
    std::vector<std::string> symbols;
    int version = 0;
    HRESULT versionStatus = S_OK;
    std::string standardName;  // what the data call the standard; empty: the standard's own name
    std::vector<KyrDrwStandardFrame> frames;
    HRESULT frameListStatus = S_OK;
    int preparations = 0;
};

class KyrDrwStandardAnnData : public KyrIDftAnnDataFromStd {
    KyrDeclareClass;

public:
    HRESULT GetAnnotationData(int identifier, KyrUnicodeString& text, KyrUnicodeString& characters) override;
    HRESULT GetPrefixData(const KyrUnicodeString& prefix, KyrUnicodeString& fontName,
                          KyrUnicodeString& symbol) override;
    HRESULT GetFontData(const KyrUnicodeString& fontName, KyrUnicodeString& mapped) override;
    HRESULT GetFrameNameFromType(int type, KyrUnicodeString& name) override;
    HRESULT GetFrameTypeFromName(const KyrUnicodeString& name, int& type) override;
    HRESULT GetSymbolNames(KyrListValKyrUnicodeString& names) override;
    HRESULT GetAnnotationVersion(int& version) override;
    HRESULT GetStandardName(KyrUnicodeString& name) override;
    HRESULT PrepareAnnotationData() override;
    HRESULT GetFrameNames(KyrListValKyrUnicodeString& names) override;
    HRESULT GetFrameData(const KyrUnicodeString& name, int& type, int& second, double* dimensions) override;

    // The extension answering the interface on the standard feature, made on first use; null once not answered.
    static KyrIDftAnnDataFromStd* Of(KyrBaseUnknown* standard);
    // The script of the standards of that name (made on first use, per session).
    static KyrDrwStandardAnnDataScript& Script(const std::string& standardName);
    // Whether the standard answers the interface at all (it does until a test says otherwise).
    static void SetAnswered(KyrBaseUnknown* standard, bool answered);

private:
    std::string OwnName();
    KyrDrwStandardAnnDataScript& Own() { return Script(OwnName()); }
};

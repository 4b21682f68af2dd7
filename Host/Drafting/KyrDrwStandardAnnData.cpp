/*
 * Answers annotation queries on a drawing standard from scripts kept in the session. Of puts one
 * extension object on the standard; that object holds no data, but finds the standard's current
 * name and then the script of that name on each query. Standards of the same name therefore share
 * one script, with its list of asked identifiers and its preparation count. Asking for a script
 * creates it, so a standard nobody scripted reads as one with an empty script. Refusals are kept
 * apart from the scripts, by object and not by name.
 */
#include "KyrDrwStandardAnnData.h"

#include <algorithm>
#include <set>

#include "KyrHostSession.h"
#include "KyrIDrwStandard.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrDrwStandardAnnData, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
// A success code, since its top bit is clear: FAILED does not catch it, so code that must write
// nothing for it has to compare with it explicitly.
constexpr HRESULT kNoData = 0x40201;

struct StandardScripts : KyrSessionState {
    std::map<std::string, KyrDrwStandardAnnDataScript> scripts;
    // Entries are GetImpl pointers, so both the insertion and the search must convert the standard
    // first.
    std::set<KyrBaseUnknown*> refused;
};

StandardScripts& State() {
    return KyrHostSession::State<StandardScripts>();
}

// The frame of that name among the script's, or null.
const KyrDrwStandardFrame* FrameNamed(const KyrDrwStandardAnnDataScript& script, const KyrUnicodeString& name) {
    const std::string wanted = name.ConvertToChar();
    auto found = std::find_if(script.frames.begin(), script.frames.end(),
                              [&wanted](const KyrDrwStandardFrame& frame) { return frame.name == wanted; });
    // Points into the script's vector, so it holds only until the frames are changed. Of several
    // frames with one name, the first is found.
    return found == script.frames.end() ? nullptr : &*found;
}

// A scripted glyph: the texts written only with a success or 0x00040201; E_FAIL for a name not scripted.
HRESULT Glyph(const std::map<std::string, KyrDrwStandardGlyph>& glyphs, const KyrUnicodeString& name,
              KyrUnicodeString& font, KyrUnicodeString* symbol) {
    auto found = glyphs.find(name.ConvertToChar());
    if (found == glyphs.end()) return E_FAIL;
    // Only real failures stop here. A glyph with status 0x40201 has its texts written and the
    // status returned, whereas GetAnnotationData writes nothing for that status.
    if (FAILED(found->second.status)) return found->second.status;
    font = found->second.font.c_str();
    if (symbol) *symbol = found->second.symbol.c_str();
    return found->second.status;
}
}  // namespace

KyrIDftAnnDataFromStd* KyrDrwStandardAnnData::Of(KyrBaseUnknown* standard) {
    // The refusal is tested before the extension is fetched, so a standard whose extension already
    // exists is turned down as well.
    if (!standard || State().refused.count(standard->GetImpl())) return nullptr;
    KyrBaseUnknown* extension = standard->GetImpl()->GetOrCreateExtension(
        MetaObject(), [] { return static_cast<KyrBaseUnknown*>(new KyrDrwStandardAnnData); });
    return static_cast<KyrIDftAnnDataFromStd*>(KyrCastTo<KyrIDftAnnDataFromStd, KyrDrwStandardAnnData>(extension));
}

KyrDrwStandardAnnDataScript& KyrDrwStandardAnnData::Script(const std::string& standardName) {
    // A std::map keeps references to its elements valid while others are inserted, so a caller may
    // go on using this one after scripts for other names are made.
    return State().scripts[standardName];
}

void KyrDrwStandardAnnData::SetAnswered(KyrBaseUnknown* standard, bool answered) {
    if (!standard) return;
    if (answered)
        State().refused.erase(standard->GetImpl());
    else
        State().refused.insert(standard->GetImpl());
    // An answer the standard gave before is kept by it: forget it.
    standard->GetImpl()->ClearInterfaceCache();
}

std::string KyrDrwStandardAnnData::OwnName() {
    KyrIDrwStandard_var standard(GetImpl());
    KyrUnicodeString name;
    if (standard) standard->GetName(name);
    return name.ConvertToChar();
}

HRESULT KyrDrwStandardAnnData::GetAnnotationData(int identifier, KyrUnicodeString& text,
                                                 KyrUnicodeString& characters) {
    KyrDrwStandardAnnDataScript& script = Own();
    // Noted before the lookup, so identifiers without a datum are listed too, and one asked twice
    // is listed twice.
    script.asked.push_back(identifier);
    auto found = script.data.find(identifier);
    if (found == script.data.end()) return kNoData;
    if (FAILED(found->second.status) || found->second.status == kNoData) return found->second.status;
    text = found->second.text.c_str();
    characters = found->second.characters.c_str();
    return found->second.status;
}

HRESULT KyrDrwStandardAnnData::GetPrefixData(const KyrUnicodeString& prefix, KyrUnicodeString& fontName,
                                             KyrUnicodeString& symbol) {
    return Glyph(Own().prefixes, prefix, fontName, &symbol);
}

HRESULT KyrDrwStandardAnnData::GetFontData(const KyrUnicodeString& fontName, KyrUnicodeString& mapped) {
    return Glyph(Own().fonts, fontName, mapped, nullptr);
}

// The first scripted frame of the type gives its name (empty when none).
HRESULT KyrDrwStandardAnnData::GetFrameNameFromType(int type, KyrUnicodeString& name) {
    // Cleared first because an unknown type also returns S_OK: the empty name is the only sign of
    // it. If frames A and B both have type 3, asking for 3 gives A, so going from B to its type
    // and back does not return B.
    name = KyrUnicodeString();
    for (const KyrDrwStandardFrame& frame : Own().frames)
        if (frame.type == type) {
            name = frame.name.c_str();
            break;
        }
    return S_OK;
}

// A name the standard has no frame of is type 255.
HRESULT KyrDrwStandardAnnData::GetFrameTypeFromName(const KyrUnicodeString& name, int& type) {
    const KyrDrwStandardFrame* frame = FrameNamed(Own(), name);
    // The frame's status plays no part here: a frame whose data cannot be read still tells its
    // type.
    type = frame ? frame->type : 255;
    return S_OK;
}

HRESULT KyrDrwStandardAnnData::GetSymbolNames(KyrListValKyrUnicodeString& names) {
    // Adds to whatever the caller's list already holds; the list is not emptied first.
    for (const std::string& symbol : Own().symbols) names.Append(symbol.c_str());
    return S_OK;
}

HRESULT KyrDrwStandardAnnData::GetAnnotationVersion(int& version) {
    const KyrDrwStandardAnnDataScript& script = Own();
    if (SUCCEEDED(script.versionStatus)) version = script.version;
    return script.versionStatus;
}

HRESULT KyrDrwStandardAnnData::GetStandardName(KyrUnicodeString& name) {
    const std::string own = OwnName();
    const KyrDrwStandardAnnDataScript& script = Script(own);
    name = script.standardName.empty() ? own.c_str() : script.standardName.c_str();
    return S_OK;
}

HRESULT KyrDrwStandardAnnData::PrepareAnnotationData() {
    ++Own().preparations;
    return S_OK;
}

HRESULT KyrDrwStandardAnnData::GetFrameNames(KyrListValKyrUnicodeString& names) {
    const KyrDrwStandardAnnDataScript& script = Own();
    if (FAILED(script.frameListStatus)) return script.frameListStatus;
    for (const KyrDrwStandardFrame& frame : script.frames) names.Append(frame.name.c_str());
    return S_OK;
}

HRESULT KyrDrwStandardAnnData::GetFrameData(const KyrUnicodeString& name, int& type, int& second,
                                            double* dimensions) {
    // The caller's array must have room for six doubles, as the copy below writes them all.
    if (!dimensions) return E_INVALIDARG;
    const KyrDrwStandardFrame* frame = FrameNamed(Own(), name);
    if (!frame) return E_FAIL;
    // The outputs are written only after this last check, so a failing call leaves them as they
    // were.
    if (FAILED(frame->status)) return frame->status;
    type = frame->type;
    second = frame->second;
    std::copy(frame->d, frame->d + 6, dimensions);
    return S_OK;
}

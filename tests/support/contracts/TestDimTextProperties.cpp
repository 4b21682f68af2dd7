/*
 * Answers the text properties of a dimension from values held per dimension in session state.
 * Nearly every operation goes through Record, which notes the call by name and looks up a status
 * scripted for that name; Get and Set add the copying of the value. Line spacing and wrapping are
 * the exception, with fixed answers and no record. Attach installs the class, Of exposes the
 * values to tests, and Withhold makes a single dimension stop answering the interface.
 */
#include "TestDimTextProperties.h"

#include <set>

#include "ForgetRemoved.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"

namespace {
struct TextState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestTextValues> values;
    // Holds implementation objects, the same key as values, because the cast in Attach compares
    // against GetImpl.
    std::set<KyrBaseUnknown*> withheld;
};
TextState& State() {
    return KyrHostSession::State<TextState>();
}

class TextProperties : public KyrIDrwTextProperties {
public:
    // The scale, spacing and wrapping operations the system does not take over.
    HRESULT GetScaleMode(int& mode) override { return Get("GetScaleMode", mode, V().scaleMode); }
    HRESULT SetScaleMode(int mode) override { return Set("SetScaleMode", V().scaleMode, mode); }
    HRESULT GetFontSize(double& size) override { return Get("GetFontSize", size, V().fontSize); }
    HRESULT SetFontSize(double size) override { return Set("SetFontSize", V().fontSize, size); }
    HRESULT GetLineSpacing(double& spacing) override {
        // Fixed answer: a spacing passed to SetLineSpacing is accepted and dropped, so it is never
        // read back here.
        spacing = 0.0;
        return S_OK;
    }
    HRESULT SetLineSpacing(double) override { return S_OK; }
    HRESULT IsWrapped(int& mode) override {
        mode = 0;
        return S_OK;
    }
    HRESULT GetWrappingWidth(double& width) override {
        width = 0.0;
        return S_OK;
    }
    HRESULT SetWrappingWidth(int, double) override { return S_OK; }

    HRESULT GetFontName(KyrUnicodeString& name) override { return Get("GetFontName", name, V().fontName); }
    HRESULT SetFontName(const KyrUnicodeString& name) override { return Set("SetFontName", V().fontName, name); }
    HRESULT GetColor(unsigned& r, unsigned& g, unsigned& b, unsigned& a) override {
        const HRESULT status = Record("GetColor");
        // The four components are written even when the scripted status is a failure, as Get does
        // for single values.
        r = V().colour[0];
        g = V().colour[1];
        b = V().colour[2];
        a = V().colour[3];
        return status;
    }
    HRESULT SetColor(unsigned r, unsigned g, unsigned b, unsigned a) override {
        const HRESULT status = Record("SetColor");
        // A scripted failure leaves all four components unchanged, so a colour is never half
        // replaced.
        if (SUCCEEDED(status)) {
            V().colour[0] = r;
            V().colour[1] = g;
            V().colour[2] = b;
            V().colour[3] = a;
        }
        return status;
    }
    HRESULT GetBold(KyrBoolean& v) override { return Get("GetBold", v, V().bold); }
    HRESULT SetBold(KyrBoolean v) override { return Set("SetBold", V().bold, v); }
    HRESULT GetItalic(KyrBoolean& v) override { return Get("GetItalic", v, V().italic); }
    HRESULT SetItalic(KyrBoolean v) override { return Set("SetItalic", V().italic, v); }
    HRESULT GetUnderline(KyrBoolean& v) override { return Get("GetUnderline", v, V().underline); }
    HRESULT SetUnderline(KyrBoolean v) override { return Set("SetUnderline", V().underline, v); }
    HRESULT GetOverline(KyrBoolean& v) override { return Get("GetOverline", v, V().overline); }
    HRESULT SetOverline(KyrBoolean v) override { return Set("SetOverline", V().overline, v); }
    HRESULT GetStrikeThru(KyrBoolean& v) override { return Get("GetStrikeThru", v, V().strikeThru); }
    HRESULT SetStrikeThru(KyrBoolean v) override { return Set("SetStrikeThru", V().strikeThru, v); }
    HRESULT GetSupportedFrameTypes(int& count, int** types) override {
        const HRESULT status = Record("GetSupportedFrameTypes");
        count = static_cast<int>(V().frameTypes.size());
        // Hands out the record's own storage, not a copy: the caller must not free it, and it
        // stays valid only while frameTypes is not resized. An empty list gives null, and a null
        // types argument asks for the count alone.
        if (types) *types = V().frameTypes.empty() ? nullptr : V().frameTypes.data();
        return status;
    }
    HRESULT GetFrameType(int& v) override { return Get("GetFrameType", v, V().frameType); }
    HRESULT SetFrameType(int v) override { return Set("SetFrameType", V().frameType, v); }
    HRESULT GetFrameName(KyrUnicodeString& v) override { return Get("GetFrameName", v, V().frameName); }
    HRESULT SetFrameName(const KyrUnicodeString& v) override { return Set("SetFrameName", V().frameName, v); }
    HRESULT GetSupportedSymbols(KyrListValKyrUnicodeString& symbols) override {
        return Get("GetSupportedSymbols", symbols, V().symbols);
    }
    HRESULT GetSymbol(KyrUnicodeString& v) override { return Get("GetSymbol", v, V().symbol); }
    HRESULT SetSymbol(const KyrUnicodeString& v) override { return Set("SetSymbol", V().symbol, v); }
    HRESULT GetTextBoxDisplay(KyrDftTextBoxDisplay& v) override {
        return Get("GetTextBoxDisplay", v, V().textBoxDisplay);
    }
    HRESULT SetTextBoxDisplay(KyrDftTextBoxDisplay v) override {
        return Set("SetTextBoxDisplay", V().textBoxDisplay, v);
    }
    HRESULT GetBlankingMode(int& v) override { return Get("GetBlankingMode", v, V().blankingMode); }
    HRESULT SetBlankingMode(int v) override { return Set("SetBlankingMode", V().blankingMode, v); }
    HRESULT Refresh(int context) override {
        // The context is kept even when Refresh is scripted to fail, so refreshes and calls grow
        // together.
        V().refreshes.push_back(context);
        return Record("Refresh");
    }
    HRESULT GetFontRatio(double& v) override { return Get("GetFontRatio", v, V().fontRatio); }
    HRESULT SetFontRatio(double v) override { return Set("SetFontRatio", V().fontRatio, v); }
    HRESULT GetCharacterSpacing(double& v) override { return Get("GetCharacterSpacing", v, V().characterSpacing); }
    HRESULT SetCharacterSpacing(double v) override { return Set("SetCharacterSpacing", V().characterSpacing, v); }

private:
    // Creates a default record on first access. References into a std::map survive later
    // insertions, so the V() members passed to Get and Set stay valid while Record looks the
    // record up again.
    TestTextValues& V() { return State().values[GetImpl()]; }
    HRESULT Record(const char* name) {
        TestTextValues& values = V();
        // The call is noted before its status is looked up, so failing calls appear in the list
        // too.
        values.calls.push_back(name);
        auto found = values.statuses.find(name);
        // Statuses are matched by the exact operation name. With E_FAIL stored under "SetBold",
        // SetBold notes its call, returns E_FAIL and keeps the old value, while GetBold still
        // answers S_OK.
        return found == values.statuses.end() ? S_OK : found->second;
    }
    template <class T, class U>
    HRESULT Get(const char* name, T& out, const U& stored) {
        const HRESULT status = Record(name);
        // Written whatever the status, so a caller that ignores a failure still receives the
        // stored value.
        out = stored;
        return status;
    }
    template <class T, class U>
    HRESULT Set(const char* name, T& stored, const U& value) {
        const HRESULT status = Record(name);
        // SUCCEEDED accepts any non-negative status, so a scripted S_FALSE still stores the value.
        if (SUCCEEDED(status)) stored = value;
        return status;
    }
};
}  // namespace

namespace TestDimTextProperties {
void Attach() {
    KyrDictionary::AttachFake(
        "DrwDimension", KyrIDrwTextProperties::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwTextProperties*>(new TextProperties)); },
        [](KyrBaseUnknown* object) -> void* {
            auto* typed = dynamic_cast<TextProperties*>(object);
            // Withholding is checked at each cast, so it also affects a TextProperties object that
            // already exists. Null here reads as the interface being absent.
            if (!typed || State().withheld.count(typed->GetImpl())) return nullptr;
            return static_cast<KyrIDrwTextProperties*>(typed);
        },
        true);
}

TestTextValues& Of(KyrBaseUnknown* dimension) {
    return RecordForgottenWhenRemoved(State().values, dimension ? dimension->GetImpl() : nullptr);
}

void Withhold(KyrBaseUnknown* dimension) {
    if (!dimension) return;
    auto& withheld = State().withheld;
    KyrBaseUnknown* impl = dimension->GetImpl();
    // The clean-up is registered only when the insertion is new, so withholding a dimension twice
    // does not register it twice. Erasing the pointer on removal matters because a later object
    // could be allocated at the same address and would otherwise be withheld as well. The lambda
    // refers to the session's own set, not a copy.
    if (withheld.insert(impl).second) ForgetWhenRemoved(&withheld, impl, [&withheld, impl] { withheld.erase(impl); });
}
}  // namespace TestDimTextProperties

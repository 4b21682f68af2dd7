// The host's welding symbol, attached per session to a late type: what it answers is kept per feature in a
// record tests set and read. Its texts are other features (drafting texts answering KyrIDrwPrivateText).
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "KyrIDftWelding.h"

struct KyrDftWeldingRecord {
    // Elementary symbols and their second settings by (side, position), third settings by side.
    std::map<std::pair<int, int>, KyrUnicodeString> symbols, symbolSettings;
    std::map<int, KyrUnicodeString> sideSettings;
    // Texts 1 to 15 (null: missing) and the indexes whose fetch fails.
    std::map<int, KyrBaseUnknown_var> texts;
    std::set<int> failingTexts;
    KyrBoolean state = 0;
    int integerSetting = 1;
    HRESULT integerStatus = S_OK;
    // Reads that fail, by their operation name ("GetElementarySymbol" ...) and (side, position); writes that fail.
    std::set<std::string> failingReads, failingWrites;
    // Every write, in order: operation, side, position, value.
    struct Write {
        std::string operation;
        int side, position;
        std::string value;
        bool operator==(const Write&) const = default;
    };
    std::vector<Write> writes;
};

class KyrDftWeldingStandIn : public KyrIDftWelding {
    KyrDeclareClass;

public:
    static HRESULT Attach(const char* lateType);
    static KyrDftWeldingRecord& Of(KyrBaseUnknown* feature);

    HRESULT GetElementarySymbol(KyrUnicodeString& value, int side, int position) override;
    HRESULT SetElementarySymbol(const KyrUnicodeString& value, int side, int position) override;
    HRESULT GetSymbolSetting(KyrUnicodeString& value, int side, int position) override;
    HRESULT SetSymbolSetting(const KyrUnicodeString& value, int side, int position) override;
    HRESULT GetSideSetting(KyrUnicodeString& value, int side) override;
    HRESULT SetSideSetting(const KyrUnicodeString& value, int side) override;
    HRESULT GetText(int index, KyrBaseUnknown_var& text) override;
    KyrBoolean GetState() override;
    HRESULT GetIntegerSetting(int& value) override;

private:
    KyrDftWeldingRecord& Record() { return Of(GetImpl()); }
};

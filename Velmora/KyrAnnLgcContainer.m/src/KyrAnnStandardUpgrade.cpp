// The upgrade of a legacy annotation standard from a current drafting standard, and its check.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "KyrAnnStandardCorrespondence.h"
#include "KyrAnnotationStandardToolbox.h"
#include "KyrDftStandardServices.h"
#include "KyrDibTolerances.h"
#include "KyrDrwNumDispDescr.h"
#include "KyrDrwSTDValue.h"
#include "KyrDrwTolerDescr.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwStandard.h"
#include "KyrInternalCheck.h"

KyrCheckSource("KyrAnnLgcContainer.m/src/KyrAnnStandardUpgrade.cpp");

namespace {
// Parameter name to domain number. The number decides who handles a name: 1 to 120 are dimension
// parameters, 121 to 150 tolerance and 151 to 190 numerical display attributes.
typedef std::unordered_map<std::string, int> DomainTable;
// Holds pointers to the records named by KyrAnnRecordRows and does not own them.
typedef std::unordered_map<std::string, const KyrLgcStdParameter*> RecordTable;

std::string Path(const char* node, const char* name) {
    return std::string(node) + KyrDftStdNodeSeparator + name;
}

// A missing standard, a failed read and an empty parameter all give an empty text, so callers
// can't tell them apart.
std::string Text(KyrIDrwStandard* standard, const std::string& path, int index) {
    KyrUnicodeString text;
    if (!standard || FAILED(standard->GetParameterAsText(path.c_str(), index, &text))) return std::string();
    return text.str();
}

// Writes one parameter into the legacy standard, or compares it when check is set. A name without
// a record is a failure, which ends the caller's loop. A text that does not convert to the
// record's type is passed over with S_OK in both modes.
HRESULT TransferParameter(KyrIAnnotationStandard* legacy, const std::string& name, const char* text,
                          const RecordTable& records, bool check) {
    auto found = records.find(name);
    if (found == records.end()) return E_FAIL;
    KyrLgcStdParameter record = *found->second;
    int origin = 1;
    switch (record.elementType) {
        case 4: {
            int value = 0;
            if (FAILED(KyrDrwSTDValue::ToInteger(text, value))) return S_OK;
            if (!check) {
                // This keyword feeds two legacy parameters, so the same value also goes to
                // LgcStd_SRFPOC. The comparison covers the full 8 characters, blanks included.
                if (std::strncmp(record.keyword, "SREFDI  ", 8) == 0) legacy->SetParameter(&LgcStd_SRFPOC, &value);
                legacy->SetParameter(&record, &value);
                return S_OK;
            }
            // GetParameter fills the whole parameter, so the buffer takes all its elements, and at
            // least one.
            std::vector<int> read(static_cast<size_t>(record.elementCount > 0 ? record.elementCount : 1), 0);
            legacy->GetParameter(&record, read.data(), &origin, 0);
            // elementIndex counts from 1: index 3 reads read[2], and an index below 1 means the
            // first element. It must not exceed elementCount.
            int legacyValue = record.elementIndex < 1 ? read[0] : read[static_cast<size_t>(record.elementIndex - 1)];
            return legacyValue == value ? S_OK : E_FAIL;
        }
        case 8: {
            double value = 0.0;
            if (FAILED(KyrDrwSTDValue::ToReal(text, value))) return S_OK;
            if (!check) {
                legacy->SetParameter(&record, &value);
                return S_OK;
            }
            std::vector<double> read(static_cast<size_t>(record.elementCount > 0 ? record.elementCount : 1), 0.0);
            legacy->GetParameter(&record, read.data(), &origin, 0);
            double legacyValue =
                record.elementIndex < 1 ? read[0] : read[static_cast<size_t>(record.elementIndex - 1)];
            KyrDibTolerances tolerances;
            // Reals are compared with a margin of 1000 times the tolerance, since an exact
            // comparison would reject values that differ only by rounding.
            return std::fabs(legacyValue - value) <= 1000.0 * tolerances.GetDibTolerance(3) ? S_OK : E_FAIL;
        }
        case 18:
        case 26: {
            // Room for the longer form of 16 characters and a terminator.
            char chars[17] = {0};
            HRESULT converted = record.elementType == 18 ? KyrDrwSTDValue::ToCharX8(text, chars)
                                                         : KyrDrwSTDValue::ToCharX16(text, chars);
            if (FAILED(converted)) return S_OK;
            if (!check) {
                legacy->SetParameter(&record, chars);
                return S_OK;
            }
            std::vector<char> read(static_cast<size_t>(record.totalSize > 0 ? record.totalSize : 1), 0);
            legacy->GetParameter(&record, read.data(), &origin, 0);
            size_t length = record.elementType == 18 ? 8 : 16;
            // The comparison stops at the end of the shorter side: a record of 4 bytes is compared
            // on 4, not on 8 or 16.
            return std::memcmp(read.data(), chars, std::min(length, read.size())) == 0 ? S_OK : E_FAIL;
        }
        default:
            return E_FAIL;
    }
}

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* candidate : names)
        if (name == candidate) return true;
    return false;
}

// Filters one path before TransferParameter. S_FALSE means passed over and is not a failure, so
// the caller goes on with the next path; E_FAIL stops it.
HRESULT TransferDimensionParameter(KyrIAnnotationStandard* legacy, KyrIDrwStandard* current,
                                   const std::string& standardName, const std::string& path,
                                   const DomainTable& domains, const RecordTable& records, bool check) {
    if (!legacy || !current) return E_INVALIDARG;
    std::string name = KyrDftStandardServices::GetAttributeSingleName(path.c_str()).str();
    bool ansi = standardName == "ASME" || standardName == "ANSI";
    bool iso = standardName == "ISO" || standardName == "JIS";
    // These names are left out of the comparison only; an upgrade still transfers them. Some are
    // exempt for every standard, others only under an ANSI or ISO family parent.
    if (check && (IsOneOf(name, {"STDDimUnderlineModeArcSymbol", "DIMLTail", "CUMLExtLTxtVPos"}) ||
                  (ansi && IsOneOf(name, {"DIMTxtJustif", "DUAPosReference"})) || (iso && name == "TXTLeaderGap")))
        return S_FALSE;
    if (name == "DIMTYPos") return S_FALSE;
    int type = 0, count = 0;
    current->GetParameterType(path.c_str(), &type, &count);
    // Only parameters with exactly one value are handled. An entry of type 0 is passed over, while
    // a typed one with no value or several is a failure.
    if (count != 1) return type == 0 ? S_FALSE : E_FAIL;
    std::string text = Text(current, path, 1);
    auto domain = domains.find(name);
    // Names without a domain, or with one outside 1 to 120, do not belong to the dimension
    // parameters: 121 is passed over here.
    if (domain == domains.end() || domain->second < 1 || domain->second > 120) return S_FALSE;
    return TransferParameter(legacy, name, text.c_str(), records, check);
}

// One instance of a description node into a description of the legacy standard.
HRESULT TransferDescription(KyrIAnnotationStandard* legacy, KyrIDrwStandard* current, int instance,
                            const KyrListValKyrUnicodeString& paths, const DomainTable& domains, bool tolerance) {
    KyrDrwStdDescription* description = nullptr;
    if (tolerance)
        description = new KyrDrwTolerDescr;
    else
        description = new KyrDrwNumDispDescr;
    // An attribute outside the range of its own kind fails the whole instance.
    const int low = tolerance ? 121 : 151, high = tolerance ? 150 : 190;
    HRESULT answer = S_OK;
    for (int i = 1; i <= paths.Size() && !FAILED(answer); ++i) {
        std::string path = paths[i].str();
        std::string name = KyrDftStandardServices::GetAttributeSingleName(path.c_str()).str();
        // Both nodes call this attribute "Name", but the domain table and the description need a
        // different name for each kind.
        if (name == "Name") name = tolerance ? "TolName" : "NDName";
        auto domain = domains.find(name);
        if (domain == domains.end() || domain->second < low || domain->second > high) {
            answer = E_FAIL;
            break;
        }
        description->Valuate(name.c_str(), Text(current, path, instance).c_str());
        answer = S_OK;
    }
    // The description is added only when every attribute was accepted, so no partly filled one
    // reaches the legacy standard. With no attributes at all it is added as constructed.
    if (!FAILED(answer)) legacy->AddDescription(description);
    // Gives up the reference from new on success and failure alike.
    description->Release();
    return answer;
}
}  // namespace

// Runs the parent standard's name, the dimension parameters, the ANSI special case and the
// descriptions in that order. With check set it only reads the legacy standard and stops at the
// first difference. The answer can be S_FALSE when the last path was passed over, so callers test
// it with FAILED.
HRESULT KyrAnnotationStandardToolbox::UpgradeOrCheck(KyrIAnnotationStandard* legacy, KyrIDftStandard* current,
                                                     bool check) {
    KyrIDrwStandard_var standard(current);
    if (!current || !standard || !legacy) return E_INVALIDARG;
    DomainTable domains;
    RecordTable records;
    size_t count = 0;
    const KyrAnnDomainRow* domainRows = KyrAnnDomainRows(count);
    // If a name occurs twice in the rows, the later row wins.
    for (size_t i = 0; i < count; ++i) domains[domainRows[i].name] = domainRows[i].domain;
    const KyrAnnRecordRow* recordRows = KyrAnnRecordRows(count);
    for (size_t i = 0; i < count; ++i) records[recordRows[i].name] = recordRows[i].record;

    HRESULT result = S_OK;
    const char* dimension = KyrDftStdPersistence::KyrDftStdNodeDimension;
    KyrUnicodeString parentText;
    // Stays empty when the parent can't be read; neither the ANSI nor the ISO rules apply then,
    // and the name is neither compared nor set.
    std::string parent;
    if (SUCCEEDED(standard->GetParameterAsText(Path(dimension, "ParentStandard").c_str(), 1, &parentText))) {
        parent = parentText.str();
        if (check) {
            if (legacy->GetStandardName() != parentText) return E_FAIL;
        } else {
            legacy->SetStandardName(parentText);
        }
    }
    KyrListValKyrUnicodeString paths;
    standard->ListParameters(paths);
    // The separator is part of the prefix, so a node whose name merely begins like the dimension
    // node does not match.
    const std::string prefix = std::string(dimension) + KyrDftStdNodeSeparator;
    for (int i = 1; i <= paths.Size() && !FAILED(result); ++i) {
        const std::string& path = paths[i].str();
        if (path.compare(0, prefix.size(), prefix) == 0)
            result = TransferDimensionParameter(legacy, standard.get(), parent, path, domains, records, check);
    }
    // Follows the loop on purpose of order: STYPDF may have just been written by it, and SNMSC2 is
    // derived from the value found now.
    if (!FAILED(result) && (parent == "ANSI" || parent == "ASME")) {
        int stypdf = 2, origin = 0;
        legacy->GetParameter(&LgcStd_STYPDF, &stypdf, &origin, 0);
        // STYPDF 1 asks for 11, any other value for 0.
        int wanted = stypdf == 1 ? 11 : 0;
        if (check) {
            int snmsc2 = 0;
            legacy->GetParameter(&LgcStd_SNMSC2, &snmsc2, &origin, 0);
            return snmsc2 != wanted ? E_FAIL : result;
        }
        legacy->SetParameter(&LgcStd_SNMSC2, &wanted);
    } else if (check) {
        // A check ends here, or in the branch above for ANSI and ASME, so the descriptions below
        // are handled by an upgrade only.
        return result;
    }
    if (FAILED(result)) return result;
    // Numerical displays come first; if one of them fails, the tolerances are not started.
    const struct {
        const char* node;
        bool tolerance;
    } nodes[] = {{KyrDftStdPersistence::KyrDftStdNodeValue, false},
                 {KyrDftStdPersistence::KyrDftStdNodeTolerance, true}};
    for (const auto& node : nodes) {
        KyrListValKyrUnicodeString attributes;
        standard->GetDescriptionAttributes(node.node, &attributes);
        int type = 0, instances = 0;
        // For a description node the count is the number of its instances, and each instance
        // becomes one description.
        standard->GetParameterType(node.node, &type, &instances);
        for (int instance = 1; instance <= instances; ++instance) {
            // The numerical displays stop at the first failure; every tolerance is transferred, and the first
            // failed one is answered.
            if (!node.tolerance && FAILED(result)) break;
            HRESULT answer = TransferDescription(legacy, standard.get(), instance, attributes, domains, node.tolerance);
            if (!FAILED(result)) result = answer;
        }
        if (FAILED(result)) break;
    }
    return result;
}

// The font mapping flag is set only after a complete upgrade. Nothing is rolled back on failure:
// parameters written before it stay in the legacy standard.
HRESULT KyrAnnotationStandardToolbox::UpgradeAnnotationStandard(KyrIAnnotationStandard* legacy,
                                                                KyrIDftStandard* current) {
    if (!legacy || !current) return E_INVALIDARG;
    HRESULT result = UpgradeOrCheck(legacy, current, false);
    if (FAILED(result)) return result;
    legacy->SetFontMappingFlag();
    return result;
}

// C linkage keeps the exported name plain, so that it can be looked up by name.
extern "C" HRESULT Dyn_UpgradeAnnotationStandard(KyrIAnnotationStandard* legacy, KyrIDftStandard* current) {
    return KyrAnnotationStandardToolbox::UpgradeAnnotationStandard(legacy, current);
}

// Compares without changing the legacy standard.
HRESULT KyrAnnotationStandardToolbox::CheckAnnotationStandard(KyrIAnnotationStandard* legacy,
                                                              KyrIDftStandard* current) {
    if (!legacy || !current) return E_INVALIDARG;
    return UpgradeOrCheck(legacy, current, true);
}

// Finds both standards from any object of a drawing: the drawing container answers the current
// one, and the legacy container inside it holds the legacy one. A missing link on the way answers
// E_UNEXPECTED before anything is written.
HRESULT KyrAnnotationStandardToolbox::UpgradeLgcAnnotationStandard(KyrBaseUnknown* object) {
    if (!KyrCheckPointer(object, "")) return E_UNEXPECTED;
    KyrIContainer_var drawing = GetDrawingContainer(object);
    if (!KyrCheckPointer(drawing.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIContainer_var container = GetLegacyContainer(drawing->GetImpl(0));
    KyrIAnnotationStandard_var legacy(container.get());
    if (!KyrCheckPointer(legacy.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDftElementWithStandard_var element(drawing.get());
    if (!KyrCheckPointer(element.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDftStandard* answered = nullptr;
    if (!KyrCheckBool(SUCCEEDED(element->GetStandard(&answered)), "")) return E_UNEXPECTED;
    // Takes over the reference answered by GetStandard, so no separate release is needed on the
    // returns below.
    KyrIDftStandard_var current = KyrAdopt(answered);
    if (!KyrCheckPointer(current.get(), "")) return E_UNEXPECTED;
    // Calls the common routine directly, so that a failure passes through the internal check
    // before it is answered; the flag again follows success only.
    HRESULT result = UpgradeOrCheck(legacy.get(), current.get(), false);
    if (!KyrCheckBool(!FAILED(result), "Internal error")) return result;
    legacy->SetFontMappingFlag();
    return result;
}

// A dimension of a drawing whose legacy standard is made the way InitStandard makes it, so that every
// parameter the bridge writes exists and is the drawing's own (origin 2); the store is read back keyword by
// keyword, and the dimension's legacy element through the legacy model.
#pragma once
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "DimensionObjectFixture.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrLgcElement.h"
#include "KyrLgcState.h"
#include "KyrLgcStdParameter.h"
#include "KyrvaModel.h"
#include "LegacyStandardDefaults.h"

class LegacyBridgeFixture : public DimensionObjectFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DimensionObjectFixture::SetUp());
        FillLegacyStandardDefaults();
        // The numerical displays a new dimension is given, and one of a test's own.
        for (const char* name : {"NUM.DIMM", "NUM.DINC", "NUM.ADMS", "NUM.ARAD", "OWN"})
            AddLegacyNumDisplay(name, std::string(name).compare(0, 5, "NUM.A") == 0 ? 1 : 2);
        KyrLgcStandard& defaults = KyrLgcState::Get().defaultStandard;
        // Tolerance descriptions, listed by name: 1 a combined one, 2 alphanumeric, 3 numeric.
        struct Tolerance {
            const char* name;
            int type;
        };
        for (const Tolerance& t : {Tolerance{"ISOCOMB", 0}, Tolerance{"TOL_ALPHA", 5}, Tolerance{"TOL_NUM", 1}}) {
            KyrLgcTolerRecord record;
            std::string text(t.name);
            text.resize(16, ' ');
            std::memcpy(record.name, text.data(), 16);
            record.type = t.type;
            record.code = 4;
            defaults.tolerances.push_back(record);
        }
        KyrvaModel::SetCurrent(drawing.LegacyModel());
        legacy = KyrIAnnotationStandard_var(drawing.LegacyContainer().get());
        ASSERT_TRUE(legacy);
        legacy->InitStandard();
        ASSERT_NE(nullptr, Store().Find("UMOBAS"));
        attributes = KyrIAnnDimensionModel_var(dimension.feature.get());
        ASSERT_TRUE(attributes);
    }
    void TearDown() override {
        legacy = nullptr;
        attributes = nullptr;
        DimensionObjectFixture::TearDown();
    }

    KyrLgcStandard& Store() const { return drawing.LegacyModel()->Standard(); }
    // The stored elements of a parameter as numbers of that type.
    template <class T>
    std::vector<T> Values(const char* keyword) const {
        std::vector<T> values;
        if (const KyrLgcStdValue* value = Store().Find(keyword)) {
            values.resize(value->bytes.size() / sizeof(T));
            std::memcpy(values.data(), value->bytes.data(), values.size() * sizeof(T));
        }
        return values;
    }
    std::vector<int32_t> Ints(const char* keyword) const { return Values<int32_t>(keyword); }
    int Int(const char* keyword) const {
        std::vector<int32_t> values = Ints(keyword);
        return values.empty() ? -999 : values[0];
    }
    std::vector<double> Reals(const char* keyword) const { return Values<double>(keyword); }
    double Real(const char* keyword) const {
        std::vector<double> values = Reals(keyword);
        return values.empty() ? -999.0 : values[0];
    }
    std::string Bytes(const char* keyword) const {
        const KyrLgcStdValue* value = Store().Find(keyword);
        return value ? std::string(value->bytes.begin(), value->bytes.end()) : std::string();
    }
    // Every parameter's bytes, by keyword.
    std::map<std::string, std::vector<unsigned char>> Snapshot() const {
        std::map<std::string, std::vector<unsigned char>> all;
        for (const auto& parameter : Store().parameters) all[parameter.first] = parameter.second.bytes;
        return all;
    }
    void SetInts(const char* keyword, std::vector<int32_t> values) const {
        Store().Set(keyword, 4, static_cast<int>(values.size()), values.data(), values.size() * 4, 2);
    }
    void SetReals(const char* keyword, std::vector<double> values) const {
        Store().Set(keyword, 8, static_cast<int>(values.size()), values.data(), values.size() * 8, 2);
    }

    // The dimension's linked legacy element and its record in the legacy model.
    KyrILgcDimension_var Element() const {
        KyrILinkableObject_var linked;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()), linked);
        return KyrILgcDimension_var(linked.get());
    }
    KyrLgcElement* Record() const {
        KyrILgcDimension_var element = Element();
        return element ? drawing.LegacyModel()->GetElement(element->GetJele()) : nullptr;
    }

    KyrIAnnotationStandard_var legacy;
    KyrIAnnDimensionModel_var attributes;  // the dimension's stored attributes
};

#include "KyrDrwDimDimensionMdlLocal.h"

#include <cmath>
#include <new>
#include <vector>

#include "CORBAAny.h"
#include "KyrAnnDescription.h"
#include "KyrDftFurtiveGeomFromDim.h"
#include "KyrDibTolerances.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimLocalServices.h"
#include "KyrDrwDimServices.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDimCst.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIEarlySpec.h"
#include "KyrILgcDimension.h"
#include "KyrIPnxParm.h"
#include "KyrIProperty.h"
#include "KyrIUnknownList.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"

KyrImplementClass(KyrDrwDimDimensionMdlLocal, DataExtension, KyrIDrwDimDimensionMdlLocal, DrwDimension);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdlLocal");

constexpr const char* kChamferValues = "DimChamferValues";
constexpr int kChamfer = 14;
constexpr size_t kMostValues = 4;

KyrIAnnDimConstraintGeomHandler_var Constraint(KyrIDrwDimDimension* dimension) {
    KyrBaseUnknown* holder = nullptr;
    dimension->GetConstraintOrParameter(holder);
    KyrBaseUnknown_var held = KyrAdopt(holder);
    return KyrIAnnDimConstraintGeomHandler_var(held.get());
}

// The values of the constraint's parameters, in order; false without constraint, with more than four
// parameters or at a parameter missing or of value 0.0.
bool ConstraintValues(KyrIDrwDimDimension* dimension, std::vector<double>& values) {
    KyrIAnnDimConstraintGeomHandler_var constraint = Constraint(dimension);
    if (!constraint) return false;
    int count = 0;
    KyrBaseUnknown** parameters = constraint->ListConstraintValueParameters(count);
    bool read = parameters != nullptr;
    if (read && !KyrCheckBool(count <= static_cast<int>(kMostValues), "")) read = false;
    for (int i = 0; i < count && read; ++i) {
        KyrIPnxParm_var parameter(parameters[i]);
        const double value = parameter ? parameter->GetValue() : 0.0;
        if (value == 0.0) read = false;
        if (read) values.push_back(value);
    }
    for (int i = 0; parameters && i < count; ++i)
        if (parameters[i]) parameters[i]->Release();
    delete[] parameters;
    return read;
}

HRESULT ReadProperty(KyrBaseUnknown* feature, std::vector<double>& values) {
    KyrIProperty_var property(feature);
    if (!KyrCheckPointer(property.get(), "")) return E_UNEXPECTED;
    if (!property->ExistsProperty(kChamferValues)) return E_FAIL;
    CORBAAny any;
    property->GetProperty(kChamferValues, any);
    _SEQUENCE_CORBAAny sequence;
    any >>= sequence;
    if (!KyrCheckBool(sequence.length() <= kMostValues, "")) return E_UNEXPECTED;
    for (unsigned long i = 0; i < sequence.length(); ++i) {
        double value = 0.0;
        sequence[i] >>= value;
        values.push_back(value);
    }
    return S_OK;
}

HRESULT WriteProperty(KyrBaseUnknown* feature, const std::vector<double>& values) {
    KyrIProperty_var property(feature);
    if (!KyrCheckPointer(property.get(), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(values.size() <= kMostValues, "")) return E_UNEXPECTED;
    _SEQUENCE_CORBAAny sequence(static_cast<unsigned long>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) sequence[static_cast<unsigned long>(i)] <<= values[i];
    CORBAAny any;
    any <<= sequence;
    property->SetProperty(kChamferValues, any);
    return S_OK;
}

// The legacy code of a dimension type for the view's legacy services; 0 for none.
int LegacyCode(int type, int elements) {
    switch (type) {
        case 0:
        case 1:
        case 7:
        case 11:
        case 26:
            return 2;
        case 2:
        case 8:
        case 12:
        case 24:
        case 25:
            return 6;
        case 4:
            return 7;
        case 5:
        case 6:
        case 9:
        case 10:
        case 23:
            return 13;
        case 14:
            return elements == 3 ? 16 : 17;
        default:
            return 0;
    }
}

// Up to three elements equivalent to the dimension, and its legacy code.
HRESULT EquivalentElements(KyrIDrwDimDimension* dimension, KyrIDrwDimDimensionMdl* model,
                           KyrBaseUnknown_var elements[3], int& code) {
    if (!dimension) return E_FAIL;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
    const int type = dimension->GetDimType();
    if (!line || !extension) return E_FAIL;
    double p1[2], p2[2], p3[2], e1[2], e2[2], ec[2];
    line->GetPoints(p1, p2, p3);
    extension->GetPoints(e1, e2, ec);
    KyrIDrwDimValue_var value = dimension->GetValue();
    KyrIAnn2DPresentationContext_var view = KyrDrwDimServices::GetView(KyrIDrwDimDimension_var(dimension));
    if (!value || !view) return E_FAIL;
    int left = -1, right = -1;
    if (model) model->GetExtLinesVisibility(left, right);
    const double measured = value->GetValue();
    KyrDimDefinition definition;
    definition.type = KyrDrwDimType(type);
    KyrIUnknownList* list = nullptr;
    KyrDftFurtiveGeomFromDim::GetEquivalentGeometry(KyrDrwDimType(type), &definition, view.get(), &measured, nullptr,
                                                    p1, p2, p3, e1, e2, 1, &list, left, right);
    HRESULT result = E_FAIL;
    int stored = 0;
    if (list) {
        const int count = list->Count();
        for (int i = 1; i <= count && stored < 3; ++i) {
            elements[stored++] = KyrBaseUnknown_var(list->Item(i));
            result = S_OK;
        }
        list->Release();
    }
    code = LegacyCode(type, stored);
    if (code == 0) result = E_FAIL;
    return result;
}
}  // namespace

KyrDrwDimDimensionMdlLocal* KyrDrwDimDimensionMdlLocal::CreateInstance() {
    return new (std::nothrow) KyrDrwDimDimensionMdlLocal;
}

HRESULT KyrDrwDimDimensionMdlLocal::AssociateToEquivalentGeometry() {
    KyrIDrwDimDimensionMdl_var model(static_cast<KyrIDrwDimDimensionMdlLocal*>(this));
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;
    KyrIDrwDimDimension_var dimension(model.get());
    if (!KyrCheckBool(dimension && !Constraint(dimension.get()), "")) return E_UNEXPECTED;
    const int creation = model->GetCreationType();
    if (!KyrCheckBool(creation != 0 && creation != 6, "")) return E_UNEXPECTED;
    KyrIDrwSubscriber_var early(KyrDrwDimServices::GetDimensionEarly(model.get()).get());
    if (!KyrCheckPointer(early.get(), "")) return E_UNEXPECTED;
    early->Unsubscribe();
    // The early object is subscribed again on every way out.
    struct Resubscribe {
        KyrIDrwSubscriber* subscriber;
        ~Resubscribe() { subscriber->Subscribe(); }
    } resubscribe{early.get()};

    KyrBaseUnknown_var elements[3];
    int code = 0;
    const HRESULT found = EquivalentElements(dimension.get(), model.get(), elements, code);
    KyrIDrwAnnotation_var annotation(model.get());
    double x = 0.0, y = 0.0;
    if (annotation) annotation->GetPosition(x, y);
    if (SUCCEEDED(found)) {
        // The view makes the constraint of the legacy code on the elements themselves, measured, with no value.
        KyrIAnnViewLegacyServices_var services(KyrDrwDimServices::GetView(dimension).get());
        KyrBaseUnknown_var made;
        if (services) made = services->CreateConstraint(code, elements[0], elements[1], elements[2], 0.0, 1);
        KyrIAnnDimConstraintGeomHandler_var handler(made.get());
        KyrIAnnGeometryConnection_var connection(handler.get());
        if (!connection ||
            FAILED(KyrDrwDimLocalServices::AssociateDimToGeometryConnection(model.get(), connection.get())))
            return E_FAIL;
    }
    if (KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine())
        line->SetPositioningMode(KyrDimPositioningMode(0));
    if (annotation) annotation->SetPosition(x, y);
    model->SetCreationType(7);
    return S_OK;
}

HRESULT KyrDrwDimDimensionMdlLocal::GetChamferValues(KyrRawColldouble& values) {
    values.RemoveAll();
    KyrIDrwDimDimension_var dimension(static_cast<KyrIDrwDimDimensionMdlLocal*>(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    if (dimension->GetDimType() != kChamfer) {
        KyrIDrwDimValue_var value = dimension->GetValue();
        if (!KyrCheckPointer(value.get(), "")) return E_UNEXPECTED;
        values.Append(value->GetValue());
        return E_FAIL;
    }
    std::vector<double> working;
    HRESULT status = S_OK;
    if (!ConstraintValues(dimension.get(), working)) {
        working.clear();
        status = ReadProperty(dimension.get(), working);
    }
    int format = 1;
    KyrIDftDimChamfer_var chamfer(dimension.get());
    KyrDrwDimChfValFormat read{};
    if (chamfer && SUCCEEDED(chamfer->GetValueFormat(&read))) format = static_cast<int>(read);
    if (working.empty()) {
        KyrILinkableObject_var element;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.get()), element);
        KyrILgcDimension_var legacy(element.get());
        if (!legacy) return FAILED(status) ? status : E_FAIL;
        double first = 0.0, second = 0.0;
        legacy->GetIndexedValue(1, first);
        values.Append(first);
        if (format != 1) {
            legacy->GetIndexedValue(2, second);
            values.Append(second);
        }
        if (first != 0.0 || second != 0.0) return S_FALSE;
        return FAILED(status) ? status : E_FAIL;
    }
    if (!KyrCheckBool(working.size() >= 2 && working.size() <= kMostValues, "")) return E_UNEXPECTED;
    if (working.size() == 2) {
        const double length = working[0] * 1000.0, angle = working[1];
        working[0] = length;
        working.push_back(
            std::fabs(angle - KyrPI / 2.0) <= KyrDibTolerances::GetTolerance(4) ? length : length * std::tan(angle));
        working.push_back(KyrPI - angle);
    } else {
        working[0] *= 1000.0;
        working[2] *= 1000.0;
    }
    auto put = [&](size_t k) { values.Append(std::fabs(working[k - 1])); };
    switch (format) {
        case 1:
            put(1);
            break;
        case 2:
            put(1);
            put(3);
            break;
        case 3:
            put(1);
            put(2);
            break;
        case 4:
            put(2);
            put(1);
            break;
        default:
            break;
    }
    return status;
}

HRESULT KyrDrwDimDimensionMdlLocal::SaveChamferValues() {
    KyrIDrwDimDimension_var dimension(static_cast<KyrIDrwDimDimensionMdlLocal*>(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    if (dimension->GetDimType() != kChamfer) return S_OK;
    std::vector<double> values;
    if (ConstraintValues(dimension.get(), values)) WriteProperty(dimension.get(), values);
    return S_OK;
}

HRESULT KyrDrwDimDimensionMdlLocal::GetDimensionValues(KyrRawColldouble& values) {
    values.RemoveAll();
    KyrIDrwDimDimension_var dimension(static_cast<KyrIDrwDimDimensionMdlLocal*>(this));
    if (!dimension) return E_FAIL;
    if (dimension->GetDimType() == kChamfer) {
        std::vector<double> read;
        ConstraintValues(dimension.get(), read);
        for (double value : read)
            if (value != 0.0) values.Append(value);
        if (values.Size() > 0) return S_OK;
    }
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!value) return E_FAIL;
    values.Append(value->GetValue());
    return S_OK;
}

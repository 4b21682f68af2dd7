// New selections of a distance's references given their ambiguity points from what the dimension stored: up to
// three connectors on lines or circles of any coordinates, each with an associativity record of any words and
// reals, read through the dimension's representation or straight from its connection (which may refuse to list
// them); and up to three selected
// lines, circles or missing entries picked anywhere. Every run answers S_OK, S_FALSE or E_UNEXPECTED, leaves the
// selection list as it came, and when every coordinate and pick was finite, every ambiguity point it sets is
// finite.
#include <cmath>
#include <memory>
#include <vector>

#include "../KyrDrwDimension.m/DistanceDimension.h"
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwConnector.h"
#include "KyrDictionary.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrEConstraintAnnGeometryConnection.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrICst.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrMathConstants.h"
#include "contracts/TestRepresentationJournal.h"
#include "contracts/TestDimensionContracts.h"

namespace {
struct Shape {
    bool circle;
    KyrMathPoint2D a, b;  // a line's ends, or a circle's centre and a point giving its radius
    bool finite;
};

Shape TakeShape(FuzzInput& input, uint8_t kind) {
    Shape shape{};
    shape.circle = kind & 1;
    const double x1 = input.Take<double>(), y1 = input.Take<double>();
    const double x2 = input.Take<double>(), y2 = input.Take<double>();
    shape.a = KyrMathPoint2D(x1, y1);
    shape.b = KyrMathPoint2D(x2, y2);
    shape.finite = std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
    return shape;
}

KyrAnn2DGeometry GeometryOf(const Shape& shape) {
    return KyrAnn2DGeometry(shape.circle ? 3 : 2, {shape.a, shape.b});
}

IDMCurve2D* CurveOf(const Shape& shape) {
    if (!shape.circle) return new KyrDMLine2D(shape.a, shape.b);
    return new KyrDMCircle2D(shape.a, shape.a.DistanceTo(shape.b), 0.0, 2.0 * KyrPI);
}

// No real connection fails to list its targets: the library's connection of a sketch constraint, refusing that.
class UnlistedTargets : public KyrEConstraintAnnGeometryConnection {
public:
    HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) override {
        geometries = KyrListValKyrBaseUnknown_var();
        return E_FAIL;
    }
};

bool Finite(const KyrMathPoint2D& point) {
    return std::isfinite(point.GetX()) && std::isfinite(point.GetY());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInputSession s;
    AttachDimensionContracts();
    TestRepresentationJournal::Attach(s.drawing.view.get(), "ConstraintDRW");
    FuzzInput input(data, size);
    const uint8_t flags = input.Take<uint8_t>();
    if (flags & 2)
        FUZZ_REQUIRE(KyrDictionary::AttachFake(
                         "ConstraintDRW", IID_KyrIAnnGeometryConnection,
                         [] { return static_cast<KyrBaseUnknown*>(new UnlistedTargets); },
                         [](KyrBaseUnknown* object) -> void* {
                             auto* typed = dynamic_cast<UnlistedTargets*>(object);
                             return typed ? static_cast<KyrIAnnGeometryConnection*>(typed) : nullptr;
                         },
                         true) == S_OK);

    TestDimension dimension = DimensionBuilder::NewDressedDimension(s.drawing, 0);
    KyrIDrwDimDimension_var object(dimension.feature.get());
    KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
    FUZZ_REQUIRE(object && model);
    KyrISpecObject_var constraint = MakeDistanceDimension(s.drawing, dimension, model.get(), object.get());
    FUZZ_REQUIRE(constraint);
    // The library's representation of the connection in the view gives its parents, or the journal refuses to.
    if (flags & 1) TestRepresentationJournal::Of(constraint.get()).parentsStatus = E_FAIL;

    bool finite = true;
    // The stored connectors, each on a shape with its record.
    std::vector<KyrBaseUnknown_var> pointed, geometries;
    const int connectors = (flags >> 2) & 3;
    for (int i = 0; i < connectors; ++i) {
        const Shape shape = TakeShape(input, input.Take<uint8_t>());
        finite = finite && shape.finite;
        KyrAnnAssociativity record;
        for (int word = 1; word <= 6; ++word) record.SetInt(word, input.Take<int32_t>());
        for (int real = 1; real <= 4; ++real) {
            const double value = input.Take<double>();
            finite = finite && std::isfinite(value);
            record.SetReal(real, value);
        }
        auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(CurveOf(shape)));
        pointed.push_back(element);
        auto connector = KyrAdopt(new KyrDrwConnector);
        connector->SetConnectorFeature(true);
        connector->AppendPointed(element.get());
        connector->SetAssociativity(record);
        KyrAnnAnnotable::ScriptGeometry(static_cast<KyrIDrwConnector*>(connector.get()), GeometryOf(shape), {});
        geometries.push_back(KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(connector.get())));
    }
    // The connectors are the constraint's elements.
    KyrICst_var cst(constraint.get());
    FUZZ_REQUIRE(cst);
    for (int index = 1; index <= 3; ++index) {
        const size_t at = static_cast<size_t>(index - 1);
        FUZZ_REQUIRE(cst->SetCstElement(index, at < geometries.size() ? geometries[at].get() : nullptr) == S_OK);
    }

    // The new selections: shapes picked at a point, or missing entries.
    KyrIAnn2DPresentationContext_var context(s.drawing.view.get());
    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    KyrListPtrKyrAnnSelection selections;
    const int picks = (flags >> 4) & 3;
    for (int i = 0; i < picks; ++i) {
        const uint8_t kind = input.Take<uint8_t>();
        if (kind & 2) {
            selections.Append(nullptr);
            continue;
        }
        const Shape shape = TakeShape(input, kind);
        const double x = input.Take<double>(), y = input.Take<double>();
        finite = finite && shape.finite && std::isfinite(x) && std::isfinite(y);
        const KyrMathPoint2D pick(x, y);
        elements.push_back(KyrAdopt(static_cast<KyrBaseUnknown*>(CurveOf(shape))));
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), elements.back().get(), &pick, 0));
        selections.Append(owned.back().get());
    }
    std::vector<KyrAnnSelection*> before;
    for (int i = 1; i <= selections.Size(); ++i) before.push_back(selections[i]);

    const HRESULT status = flags & 64
                               ? KyrDrwDimDimensionMdl::UpdateConnectorAmbiguityPoints(selections, object.get())
                               : KyrDrwDimDimensionMdl::UpdateSelectionAmbiguityPoints(selections, object.get());
    FUZZ_REQUIRE(status == S_OK || status == S_FALSE || status == E_UNEXPECTED);
    FUZZ_REQUIRE(selections.Size() == static_cast<int>(before.size()));
    for (int i = 1; i <= selections.Size(); ++i) {
        FUZZ_REQUIRE(selections[i] == before[size_t(i - 1)]);
        KyrMathPoint2D point;
        if (finite && selections[i] && SUCCEEDED(selections[i]->GetAmbiguityPoint(point))) FUZZ_REQUIRE(Finite(point));
    }
    return 0;
}

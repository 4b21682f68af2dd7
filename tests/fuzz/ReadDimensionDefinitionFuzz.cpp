// A dimension definition handed over by a host command, of any content: up to three elements of any kind (2D
// lines and points, connectors, 3D edges, none), picks and information codes, type, modes, direction angle and
// element, associativity, location point, support plane, cumulate mode and failing getters. The read answers
// one of its statuses; on failure it hands nothing over, on success one connector entry per element and either
// one selection per element or none.
#include <cmath>
#include <vector>

#include "FuzzCheck.h"
#include "GeneratedViews.h"
#include "FuzzSession.h"
#include "KyrAnn3DElement.h"
#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrI2DWFGeometry.h"
#include "TestDrawing.h"

namespace {
// Makes an element from its kind: null for 0, a 2D line for 1, a 2D point for 2, a connector on a
// line for 3, and a 3D edge for anything else. The position given is where the geometry starts.
KyrBaseUnknown_var Element(int kind, double x, double y, const TestDrawing& drawing) {
    switch (kind) {
        case 0: return nullptr;
        case 1: {
            auto line = KyrAdopt(new KyrDMLine2D({x, y}, {x + 10.0, y - 3.0}));
            return KyrBaseUnknown_var(static_cast<IDMCurve2D*>(line.get()));
        }
        case 2: {
            auto point = KyrAdopt(new KyrDMPoint2D({x, y}));
            return KyrBaseUnknown_var(static_cast<IDMPoint2D*>(point.get()));
        }
        case 3: {
            auto line = KyrAdopt(new KyrDMLine2D({x, y}, {x, y + 5.0}));
            KyrIDrwConnector_var connector;
            // The connector is created in the drawing's own view, the same view that is later
            // passed to the read.
            KyrDbiDrwConnectorFact::CreateDrwConnector(static_cast<KyrI2DWFGeometry*>(line.get()),
                                                       drawing.view.get(), connector);
            return KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(connector.get()));
        }
        default: {
            // A bare object with no geometry of its own; the script attaches a two-point edge to
            // it, from (x, y, 0) to (x + 1, y, 2).
            KyrBaseUnknown_var edge = KyrAdopt(new KyrBaseUnknown);
            KyrAnn3DElement::Script(edge.get(), KyrAnn3DElement::Edge(KyrAnn3DGeometry(
                                                    2, {KyrMathPoint(x, y, 0.0), KyrMathPoint(x + 1.0, y, 2.0)})));
            return edge;
        }
    }
}

// Turns NaN and infinities into 0.0. Element positions and picks pass through it; the direction
// angle and the location point do not and reach the definition raw.
double Finite(double value) { return std::isfinite(value) ? value : 0.0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        // Declared first in the block, so it is destroyed after the definition and the handles
        // that refer to its view.
        TestDrawing drawing;
        FuzzInput input(data, size);
        KyrDimensionDefinition definition(input.Take<int8_t>());
        // Zero elements is a deliberate case: the checks below accept success only with one to
        // three, so an empty definition has to fail.
        const int count = input.Take<uint8_t>() % 4;
        for (int i = 0; i < count; ++i) {
            const int kind = input.Take<uint8_t>() % 5;
            const double x = Finite(input.Take<double>()), y = Finite(input.Take<double>());
            // The pick is the element's own start position, and the information code is any signed
            // byte.
            definition.AddDimElement(Element(kind, x, y, drawing).get(), {x, y}, input.Take<int8_t>());
        }
        const int measuring = input.Take<int8_t>(), representation = input.Take<int8_t>();
        // 0 gives no direction element, 1 a line from the origin to (10, -3), 2 a point at the
        // origin, which has no direction of its own.
        const uint8_t directionKind = input.Take<uint8_t>() % 3;
        KyrBaseUnknown_var directionElement = directionKind ? Element(directionKind, 0.0, 0.0, drawing) : nullptr;
        // The modes are cast from signed bytes without a range check, so values that name no mode
        // are tried too.
        definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(measuring),
                                         KyrDrwDimRepresentationMode(representation), directionElement.get(),
                                         input.Take<double>());
        definition.SetAssociativityMode(input.Take<int32_t>());
        definition.SetAssocOnApprox(input.Take<int8_t>());
        definition.SetDimNullActivation(input.Take<int8_t>());
        definition.SetCumulateMode(input.Take<int8_t>());
        // Bit 0 sets a location point, bit 1 a support plane, bit 2 the view's approximated
        // geometry display: 5 gives the point and the display but no plane.
        const uint8_t optional = input.Take<uint8_t>();
        if (optional & 1) definition.SetLocationPoint(input.Take<double>(), input.Take<double>());
        if (optional & 2) definition.SetSupportPlane(KyrMathPlane());
        GeneratedViews::ShowApproximatedGeometry(drawing.view.get(), (optional >> 2) & 1);
        const uint8_t failing = input.Take<uint8_t>();
        // Each of the low seven bits sets whether one getter fails, so 0x05 fails getters 0 and 2;
        // bit 7 has no effect.
        for (int getter = 0; getter < 7; ++getter)
            definition.SetFailing(KyrDimensionDefinition::Getter(getter), (failing >> getter) & 1);

        // The outputs start at values that the checks below can tell from real results: null
        // pointers, a type of zero where failure must give 20, and -1 where success must give 0 or
        // 1, or an element count.
        KyrDrwDimType type{};
        KyrListPtrKyrAnnSelection selections;
        double* location = nullptr;
        KyrDrwDimMeasuringMode measuringMode{};
        KyrDrwDimRepresentationMode representationMode{};
        KyrDrwDimDirection* direction = nullptr;
        int associative = -1, cumulate = -1, elements = -1;
        KyrBaseUnknown_var single;
        KyrListValKyrBaseUnknown_var connectors;
        KyrMathPlane plane;
        bool propagated = false;
        const HRESULT status = KyrDrwDimExpertToolbox::ReadDimensionDefinition(
            KyrBaseUnknown_var(drawing.view.get()), &definition, type, selections, location, measuringMode,
            representationMode, direction, associative, cumulate, single, connectors, elements, plane, propagated);
        FUZZ_REQUIRE(status == S_OK || status == E_FAIL || status == E_INVALIDARG);
        if (FAILED(status)) {
            // After a failure there must be nothing left for the caller to free.
            FUZZ_REQUIRE(selections.Size() == 0 && !location && !direction && connectors.Size() == 0);
            FUZZ_REQUIRE(type == 20);
        } else {
            FUZZ_REQUIRE(elements >= 1 && elements <= 3 && connectors.Size() == elements);
            // Selections are all or nothing: for two elements, sizes 0 and 2 pass and 1 does not.
            FUZZ_REQUIRE(selections.Size() == 0 || selections.Size() == elements);
            // A direction is handed over exactly when the measuring mode read back is 4, whatever
            // direction element was given.
            FUZZ_REQUIRE((direction != nullptr) == (measuringMode == 4));
            FUZZ_REQUIRE(associative == 0 || associative == 1);
        }
        // The list holds plain pointers, counted from 1, and the caller frees them along with the
        // location array and the direction. After a failure these are empty or null, and the same
        // lines do nothing.
        for (int i = 1; i <= selections.Size(); ++i) delete selections[i];
        delete[] location;
        delete direction;
    }
    return 0;
}

// Thread records of any content through the transient thread representation: a 2D thread, a path to one, a draw
// item or a generated dimension's information, on a feature of any kind (thread result, thread standard with any
// flag, hole of any type and settings, user feature, pattern chains of any depth, cyclic ones included), with sizes
// and axes of any value (zeros and non-finite ones included). Creation, the cylinder, the parents and a recompute
// must end; a cylinder comes only with finite sizes and a finite unit axis system, and none is left behind.
#include <cmath>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnnDescription.h"
#include "KyrAnnParent.h"
#include "KyrCylinder.h"
#include "KyrDftGenDimInfoStandIn.h"
#include "KyrDftVolatileFeatureDimRep.h"
#include "KyrDrawItemStandIn.h"
#include "KyrGeoFactory.h"
#include "KyrIDrwThread.h"
#include "KyrPathObject.h"
#include "KyrPrtThread.h"
#include "TestThreadFace.h"

namespace {
// Goes through KyrISpecObject so that the conversion to the generic handle takes one named base of
// the scripted feature.
KyrBaseUnknown_var U(KyrPrtScriptedFeature* feature) {
    return KyrBaseUnknown_var(static_cast<KyrISpecObject*>(feature));
}

// One byte picks the case: 0 to 3 give a fixed awkward size, 4 and 5 read eight more bytes as a
// raw double, which may itself be negative, huge or non-finite. Byte 7, for example, gives 7 % 6 =
// 1 and so NaN.
double Size(FuzzInput& input) {
    switch (input.Take<uint8_t>() % 6) {
        case 0:
            return 0.0;
        case 1:
            return NAN;
        case 2:
            return INFINITY;
        case 3:
            return -1.0;
        default:
            return input.Take<double>();
    }
}

// An odd byte gives whole components from -128 to 127, so that usable directions and exact zero
// vectors turn up often; an even byte draws each component from Size and may give non-finite ones.
// The components are read into locals first because the evaluation order of function arguments is
// unspecified, and the same input must give the same vector everywhere.
KyrMathVector Vector(FuzzInput& input) {
    if (input.Take<uint8_t>() % 2) {
        const double x = input.Take<int8_t>(), y = input.Take<int8_t>(), z = input.Take<int8_t>();
        return {x, y, z};
    }
    const double x = Size(input), y = Size(input), z = Size(input);
    return {x, y, z};
}

bool Finite(const KyrMathVector& v) {
    return std::isfinite(v.GetX()) && std::isfinite(v.GetY()) && std::isfinite(v.GetZ());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TestDrawing& drawing = FuzzDrawing();
    // The face whose topology computes the access, made once.
    static TestThreadFace* face = new TestThreadFace;
    FuzzInput input(data, size);
    // Holds a reference to each feature until the end of the call. The raw pointers that make
    // returns stay good when the vector grows, since growth moves the handles and not the
    // features.
    std::vector<KyrSmartPtr<KyrPrtScriptedFeature>> features;
    auto make = [&](const char* type) {
        features.push_back(KyrAdopt(new KyrPrtScriptedFeature(type)));
        return features.back().get();
    };
    // The features, each of the kinds its flags give, with any data.
    const int count = 1 + input.Take<uint8_t>() % 5;
    // count runs from 1 to 5, so the list is never empty below: features[0] exists and the
    // remainders by features.size() never divide by zero.
    for (int i = 0; i < count; ++i) {
        KyrPrtScriptedFeature* feature = make("Feature");
        // The bits are independent, so kinds mix freely: 36 (4 + 32) makes a feature that is both
        // a hole and a pattern, and adding 64 also gives it a thread axis.
        const uint8_t kinds = input.Take<uint8_t>();
        feature->isThreadResult = kinds & 1;
        feature->isThreadStandard = kinds & 2;
        feature->isHole = kinds & 4;
        feature->isCounterBored = kinds & 8;
        feature->isUdfInstance = kinds & 16;
        feature->isPattern = kinds & 32;
        feature->defined = input.Take<int8_t>();
        feature->threadDiameter = Size(input);
        feature->threadLength = Size(input);
        if (kinds & 64) {
            auto axis = KyrAdopt(new KyrPrtScriptedAxis);
            const double x = Size(input), y = Size(input), z = Size(input);
            axis->origin = KyrMathPoint(x, y, z);
            axis->direction = Vector(input);
            feature->threadAxis = KyrBaseUnknown_var(static_cast<KyrITerTechResBase*>(axis.get()));
        }
        // Any value from -128 to 127, so hole types that the representation does not know are
        // reached too.
        feature->holeType = input.Take<int8_t>();
        feature->holeDiameter = Size(input);
        feature->holeLength = Size(input);
        feature->holeDirection = Vector(input);
        feature->limitFirst = input.Take<uint8_t>() % 3;
        feature->limitSecond = input.Take<uint8_t>() % 2;
        feature->counterboreDepth = Size(input);
    }
    // Links between them: pattern sources (a cycle when one points back), internal features, the part's features.
    for (auto& feature : features) {
        // The links wait until all the features are made, so a source may come later in the list
        // or be the feature itself: with 3 features, byte 4 gives index 1, which is feature 1's
        // own source when it is drawn there.
        feature->patterned = U(features[input.Take<uint8_t>() % features.size()].get());
        if (input.Take<uint8_t>() % 2)
            feature->internalFeatures.Append(U(features[input.Take<uint8_t>() % features.size()].get()));
    }
    face->access->features = KyrListValKyrBaseUnknown_var();
    // From 0 to 3 entries; the same feature may be listed more than once.
    const int partFeatures = input.Take<uint8_t>() % 4;
    for (int i = 0; i < partFeatures; ++i)
        face->access->features.Append(U(features[input.Take<uint8_t>() % features.size()].get()));

    KyrGeoFactory* factory = drawing.GeometryFactory();
    // The object count before the representation exists, compared again once the block below has
    // closed.
    const int held = factory ? factory->GetObjectCount() : 0;
    {
        // These handles live in a block of their own so that the element, the representation and
        // its geometry are let go before the factory's objects are counted again.
        KyrBaseUnknown_var element;
        KyrSmartPtr<KyrDftGenDimInfoStandIn> info;
        // 0 is a bare thread, 1 the same thread inside a path, 2 a draw item and 3 the dimension
        // information. Each leads to features[0], whose links reach the others.
        const uint8_t source = input.Take<uint8_t>() % 4;
        KyrPrtScriptedFeature* first = features[0].get();
        if (source <= 1) {
            auto thread = KyrAdopt(new KyrDrwThreadStandIn);
            // A byte divisible by 4 leaves the thread without a presentation context, so creation
            // also meets that case.
            if (input.Take<uint8_t>() % 4) thread->context = KyrIAnn2DPresentationContext_var(drawing.view.get());
            thread->feature = U(first);
            thread->cell = face->Cell();
            thread->body = face->Body();
            element = KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(thread.get()));
            if (source == 1) {
                auto path = KyrAdopt(new KyrPathObject);
                // The thread goes into the path before element is overwritten with the path
                // itself.
                path->AppendElement(element.get());
                element = KyrBaseUnknown_var(static_cast<KyrIPathObject*>(path.get()));
            }
        } else if (source == 2) {
            auto item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemCircle"));
            item->context = KyrIAnn2DPresentationContext_var(drawing.view.get());
            item->feature = U(first);
            element = KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(item.get()));
        } else {
            // info is declared outside this branch because its contents are released only after
            // the representation has been used.
            info = KyrAdopt(new KyrDftGenDimInfoStandIn);
            info->feature = U(first);
            // make also puts the description into features, so the loop at the end releases it
            // with the others. first stays valid even if the vector reallocates here.
            if (input.Take<uint8_t>() % 2) info->genDimDescription = U(make("Description"));
            element = KyrBaseUnknown_var(static_cast<KyrIDftGenDimInfo*>(info.get()));
        }
        KyrIDrwDimRepresentation_var representation;
        const HRESULT created =
            KyrDftVolatileFeatureDimRep::CreateVolatileThreadDimRep(element, input.Take<int32_t>(), representation);
        FUZZ_REQUIRE(created == S_OK || created == E_FAIL);
        // The status and the handle must agree: success with no representation fails, and so does
        // a failure that still hands one out.
        FUZZ_REQUIRE((created == S_OK) == static_cast<bool>(representation));
        if (representation) {
            auto* implementation = KyrSysDynamicCast<KyrDftVolatileFeatureDimRep>(representation->GetImpl());
            FUZZ_REQUIRE(implementation);
            KyrBaseUnknown_var geometry;
            const HRESULT status = implementation->GetThreadCylinder(geometry);
            // Having no cylinder is an accepted answer for odd sizes or axes, but only through
            // these statuses and with the geometry left empty.
            FUZZ_REQUIRE(status == S_OK || status == E_FAIL || status == E_UNEXPECTED);
            FUZZ_REQUIRE((status == S_OK) == static_cast<bool>(geometry));
            if (KyrCylinder_var cylinder{geometry.get()}) {
                // A zero, negative or NaN radius fails here, so such sizes must have been refused
                // before a cylinder was made.
                FUZZ_REQUIRE(std::isfinite(cylinder->GetRadius()) && cylinder->GetRadius() > 0.0);
                const KyrMathAxis axis = cylinder->GetAxis();
                const KyrMathVector i = axis.GetFirstDirection(), j = axis.GetSecondDirection(),
                                    k = axis.GetThirdDirection();
                for (const KyrMathVector& v : {i, j, k}) FUZZ_REQUIRE(Finite(v) && std::fabs(v.Norm() - 1.0) < 1e-9);
                // The third direction must be perpendicular to the other two, within the same
                // tolerance as the unit lengths.
                FUZZ_REQUIRE(std::fabs(i.Dot(k)) < 1e-9 && std::fabs(j.Dot(k)) < 1e-9);
            }
            const int types[] = {2, 9, 10, 11, 4};
            KyrAnnDescription description(types[input.Take<uint8_t>() % 5]);
            // Starts as null pointers so that the delete below does nothing when no parent is
            // given. A parent that is given belongs to the caller.
            KyrAnnAnnotable* parents[3] = {nullptr, nullptr, nullptr};
            int found = 0;
            if (SUCCEEDED(representation->GetAnnParents(found, parents, description, description.GetConfiguration())))
                FUZZ_REQUIRE(found == 1 && parents[0]);
            delete parents[0];
            const double atX = input.Take<int8_t>(), atY = input.Take<int8_t>();
            KyrMathPoint2D at(atX, atY);
            representation->SetLocationData(&at, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(0), nullptr,
                                            nullptr, 5.0);
            // The status is not looked at: the recompute may fail on such data, but it has to
            // return.
            representation->Compute(description, KyrDrwDimBuildOrigin(10));
        }
        if (info) info->ReleaseContents();
    }
    // An unchanged count shows that each cylinder made above went away with its handles. Without a
    // factory there is nothing to compare.
    if (factory) FUZZ_REQUIRE(factory->GetObjectCount() == held);
    // Features that refer to each other, or to themselves, form cycles that reference counting
    // alone never frees, so the links are cut by hand before the vector lets go of its own
    // references.
    for (auto& feature : features) {
        feature->patterned = nullptr;
        feature->internalFeatures = KyrListValKyrBaseUnknown_var();
        feature->ReleaseContents();
    }
    // The face is static and outlives this call; a list left on it would keep this input's
    // features alive into the next one.
    face->access->features = KyrListValKyrBaseUnknown_var();
    return 0;
}

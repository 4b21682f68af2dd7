// The legacy coordinate dimension read from arbitrary stored values: each of "LitDimensionedX", "LitDimensionedY"
// and "LitDimensionedZ" missing, defined without value, a stored parameter of any value (not-a-number and
// infinities included), a component that is no parameter, or an attribute of another kind; "Type3D" missing or of
// any octet. Every coordinate is written, holds its parameter's value or 0, the third only in 3D; each coordinate
// read that holds no parameter is reported once; the feature is removed after the input.
#include <cstring>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrCheckJournal.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwCoordDimension.h"
#include "KyrISpecAttrAccess.h"
#include "KyrPnxParm.h"
#include "KyrSpecKinds.h"

namespace {
enum Stored { Missing, NoValue, Parameter, NoParameter, OtherKind, Kinds };

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

KyrISpecAttrKey_var Defined(KyrISpecObject* feature, const char* name, int kind) {
    KyrAdopt(feature->AddAttribute(name, kind, 0, 0));
    return KyrAdopt(KyrISpecAttrAccess_var(feature)->GetAttrKey(name));
}

struct Coordinate {
    Stored stored = Missing;
    double value = 0.0;
    // The value a read answers, and whether it is reported.
    double Read() const { return stored == Parameter ? value : 0.0; }
    int Reports() const { return stored == NoParameter ? 1 : 0; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TestDrawing& drawing = FuzzDrawing();
    FuzzInput input(data, size);
    KyrISpecObject_var feature = drawing.MakeFeature("DrwCoordDimension", "Coordinate", false);
    FUZZ_REQUIRE(feature);
    const FuzzRemovedAfter removed(feature.get());
    KyrISpecAttrAccess_var access(feature.get());
    FUZZ_REQUIRE(access);

    static const char* const names[] = {"LitDimensionedX", "LitDimensionedY", "LitDimensionedZ"};
    Coordinate coordinates[3];
    KyrISpecObject_var others[3];
    for (int i = 0; i < 3; ++i) {
        Coordinate& c = coordinates[i];
        c.stored = static_cast<Stored>(input.Take<uint8_t>() % Kinds);
        c.value = input.Take<double>();
        switch (c.stored) {
            case Missing:
                break;
            case NoValue:
                Defined(feature, names[i], KyrSpecKindComponent);
                break;
            case Parameter:
                access->SetSpecObject(Defined(feature, names[i], KyrSpecKindComponent),
                                      KyrAdopt(new KyrPnxParm("RealParameter", names[i], c.value)).get());
                break;
            case NoParameter:
                others[i] = drawing.MakeFeature("DrwSubText", "NotAParameter", false);
                FUZZ_REQUIRE(others[i]);
                access->SetSpecObject(Defined(feature, names[i], KyrSpecKindComponent), others[i].get());
                break;
            default:
                access->SetDouble(Defined(feature, names[i], KyrSpecKindDouble), c.value);
                break;
        }
    }
    const uint8_t type = input.Take<uint8_t>();
    const bool typed = type & 1;
    const uint8_t octet = input.Take<uint8_t>();
    if (typed) access->SetOctet(Defined(feature, "Type3D", KyrSpecKindOctet), octet);
    const bool is3D = typed && octet != 0;

    KyrIDrwCoordDimension_var coord(feature.get());
    FUZZ_REQUIRE(coord);
    KyrCheckJournalClear();
    double x = -7.0, y = -7.0, z = -7.0;
    coord->GetCoordinates2D(x, y);
    FUZZ_REQUIRE(SameBits(x, coordinates[0].Read()) && SameBits(y, coordinates[1].Read()));
    FUZZ_REQUIRE(static_cast<int>(KyrCheckJournal().size()) == coordinates[0].Reports() + coordinates[1].Reports());
    for (const KyrCheckRecord& record : KyrCheckJournal()) FUZZ_REQUIRE(record.detail == "NULL_var != param");

    KyrCheckJournalClear();
    x = y = -7.0;
    coord->GetCoordinates3D(x, y, z);
    FUZZ_REQUIRE(SameBits(x, coordinates[0].Read()) && SameBits(y, coordinates[1].Read()));
    FUZZ_REQUIRE(SameBits(z, is3D ? coordinates[2].Read() : 0.0));
    FUZZ_REQUIRE(static_cast<int>(KyrCheckJournal().size()) ==
                 coordinates[0].Reports() + coordinates[1].Reports() + (is3D ? coordinates[2].Reports() : 0));

    bool answered = !is3D;
    FUZZ_REQUIRE(coord->IsType3D(answered) == S_OK && answered == is3D);
    KyrIDrwAnnotationComponent_var component(feature.get());
    FUZZ_REQUIRE(component && std::strcmp(component->GetType().CastToCharPtr(), "AnnCoordDimension") == 0);
    KyrCheckJournalClear();
    for (KyrISpecObject_var& other : others)
        if (other) other->remove();
    return 0;
}

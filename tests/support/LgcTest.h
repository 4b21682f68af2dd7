// Fixture of the legacy-element tests: a host session with one legacy model (current), the model's annotation
// container, and a builder of legacy dimension elements from a description through the library's factory.
#pragma once
#include "KyrAnnDescription.h"
#include "KyrLgcState.h"
#include "KyrSmartPtr.h"
#include "KyrvaModel.h"
#include "VelmoraTest.h"

// A host object of a legacy late type with no legacy entity behind it.
class LgcBareElement : public KyrBaseUnknown {
  public:
    explicit LgcBareElement(const char* lateType) : _type(lateType) {}
    const char* GetLateType() const override { return _type; }

  private:
    const char* _type;
};

// A distance dimension from (0, 0) to (50, 0) with its dimension line at y = 10 and its value "50" at (20, 11).
KyrAnnDescription LgcDistanceDescription();

class LgcTest : public VelmoraTest {
  protected:
    void SetUp() override;

    KyrLgcState& Lgc() { return KyrLgcState::Get(); }
    KyrBaseUnknown* Container() { return model->GetContainer(); }
    // The distance dimension of LgcDistanceDescription.
    static KyrAnnDescription DistanceDescription() { return LgcDistanceDescription(); }
    // A legacy dimension element made by the library's factory in the fixture's model.
    KyrBaseUnknown_var MakeDimension(const KyrAnnDescription& description);
    KyrBaseUnknown_var MakeDimension() { return MakeDimension(DistanceDescription()); }
    // The element behind a component.
    static KyrLgcElement* ElementOf(KyrBaseUnknown* component);
    // A text element of the model holding that text, as a component (a new reference).
    KyrBaseUnknown_var MakeText(const char* text, double x = 0.0, double y = 0.0);

    KyrvaModel* model = nullptr;
};

// Costs of the object modeler's hot paths: a cached QueryInterface hit and a miss, against a virtual call and a
// dynamic_cast to a derived class in the same binary.
#include <benchmark/benchmark.h>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrLibraryLoader.h"
#include "KyrRegistration.h"
#include "KyrSmartPtr.h"

namespace {
// Times two QueryInterface cases on a host object against two plain C++ operations. The interface
// comes from a registered extension: the host does not derive from BenchIA, and the late type
// string "BenchType", shared by the host and the registration entry, ties BenchEA to it. Fixture
// loads the module, makes the object and asks for the interface once, so the loops start after the
// first lookup.
const KyrIID IID_BenchIA = {0x5eed0001, 0x0001, 0x0001, {1, 2, 3, 4, 5, 6, 7, 8}};
// Differs from IID_BenchIA in its third field only and stands in no registration entry, so asking
// for it misses.
const KyrIID IID_BenchINone = {0x5eed0001, 0x0001, 0x0002, {1, 2, 3, 4, 5, 6, 7, 8}};
}  // namespace

class BenchIA : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int Value() = 0;
};
KyrImplementInterface(BenchIA, IID_BenchIA);

class BenchEA : public BenchIA {
    KyrDeclareClass;

public:
    int Value() override { return 1; }
};
KyrImplementClass(BenchEA, DataExtension, KyrBaseUnknown, BenchType);

class BenchHostObject : public KyrBaseUnknown {
public:
    const char* GetLateType() const override { return "BenchType"; }
};

struct BenchBase {
    virtual ~BenchBase() = default;
    virtual int Value() { return 0; }
};
struct BenchMiddle : BenchBase {};
struct BenchDerived : BenchMiddle {
    int Value() override { return 2; }
};

namespace {
const KyrRegModule* BenchModules(size_t* count) {
    // Static because the caller uses these arrays after the return; the 1 in the module and in
    // *count must follow their lengths.
    static const KyrRegEntry entries[] = {KyrTIEEntry(BenchIA, BenchEA, "BenchType")};
    static const KyrRegModule modules[] = {{"BenchModule", entries, 1}};
    *count = 1;
    return modules;
}

struct Fixture {
    Fixture() {
        KyrLibraryLoader::LoadLinked("BenchLibrary", &BenchModules);
        object = new BenchHostObject;
        void* out = nullptr;
        object->QueryInterface(IID_BenchIA, &out);  // warms the cache
        static_cast<BenchIA*>(out)->Release();
    }
    ~Fixture() { object->Release(); }
    // Built before the constructor body loads the library, and destroyed after the destructor body
    // has released the object.
    KyrHostSession session;
    BenchHostObject* object = nullptr;
};
}  // namespace

static void BM_QueryInterfaceCachedHit(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        void* out = nullptr;
        fixture.object->QueryInterface(IID_BenchIA, &out);
        benchmark::DoNotOptimize(out);
        // Gives back the reference taken by this pass, so the hit figure is QueryInterface plus
        // Release; the miss loop has no Release.
        static_cast<BenchIA*>(out)->Release();
    }
}
BENCHMARK(BM_QueryInterfaceCachedHit);

static void BM_QueryInterfaceMiss(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        void* out = nullptr;
        HRESULT hr = fixture.object->QueryInterface(IID_BenchINone, &out);
        benchmark::DoNotOptimize(hr);
    }
}
BENCHMARK(BM_QueryInterfaceMiss);

static void BM_VirtualCall(benchmark::State& state) {
    BenchBase* base = new BenchDerived;
    // Hides the pointer's real type from the optimizer, which could otherwise turn the virtual
    // call into a direct one.
    benchmark::DoNotOptimize(base);
    for (auto _ : state) {
        benchmark::DoNotOptimize(base->Value());
    }
    delete base;
}
BENCHMARK(BM_VirtualCall);

static void BM_DynamicCastToDerived(benchmark::State& state) {
    BenchBase* base = new BenchDerived;
    benchmark::DoNotOptimize(base);
    for (auto _ : state) {
        BenchDerived* derived = dynamic_cast<BenchDerived*>(base);
        benchmark::DoNotOptimize(derived);
    }
    delete base;
}
BENCHMARK(BM_DynamicCastToDerived);

BENCHMARK_MAIN();

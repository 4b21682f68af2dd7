// The curve of a curvilinear dimension over whatever a legacy model stores: an element declaring any curve-record
// size over a record of any length, and a translated curve element of any type with data blocks 2 and 3 of any
// size and values. The copy of the record either answers S_OK with exactly the declared size (the record's values
// first, zeros after) or fails leaving the description's record as it was; the translator stores a whole record
// or nothing, and the translated element never stays in the legacy model.
#include <algorithm>
#include <cmath>
#include <vector>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnnDescription.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimLocalServices.h"
#include "KyrGeoFactory.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrLgcCurveRoutines.h"
#include "KyrLgcElement.h"
#include "KyrPCircle.h"
#include "LgcDimensionFactory.h"
#include "TestDrawing.h"

namespace {
// Declaration order matters: members are initialised top to bottom, so the drawing exists before
// the dimension built in it, and the dimension before the handle taken from its feature. The three
// raw pointers start null and are filled in by TheScene().
struct Scene {
    TestDrawing drawing;
    TestDimension dimension = DimensionBuilder::NewDimension(drawing);
    KyrIDrwDimDimension_var object{dimension.feature.get()};
    KyrLgcElement* element = nullptr;
    KyrGeoFactory* factory = nullptr;
    KyrPCurve* arc = nullptr;
};

// The lambda runs on the first call only, and the scene is never deleted, so its element, factory
// and arc outlive each input. Whatever one input writes into the element is still there for the
// next, which is why the fuzz entry sets both curve1 and curveSize every time.
Scene& TheScene() {
    static Scene* scene = [] {
        auto* made = new Scene;
        KyrvaModel::SetCurrent(made->drawing.LegacyModel());
        KyrAnnDescription description(3);
        KyrBaseUnknown_var element =
            LgcDimensionFactory::CreateLgcDimension(made->drawing.LegacyContainer().get(), description);
        KyrILinkableObject_var linkable(element.get());
        FUZZ_REQUIRE(linkable);
        KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(made->dimension.feature.get()),
                                                 linkable);
        // The element is looked up in the model by its own number, so the pointer kept is the
        // model's element, the one linked to the dimension just above.
        made->element = made->drawing.LegacyModel()->GetElement(GetKyrvaEntity(linkable.get())->GetJele());
        KyrAnnGeomToolBox::GetGkxOrLgcContFromFeature(made->dimension.feature.get(), made->factory);
        FUZZ_REQUIRE(made->element && made->factory);
        made->arc = made->factory->CreatePCircle(2.0, KyrSurParam(0.0, 0.0), 0.0, 1.0, made->factory->GetViewPlane());
        return made;
    }();
    return *scene;
}

// Reads up to count values and stops early when the input runs out, so the result can be shorter
// than asked. Kind 1 gives not-a-number and kind 2 infinity, without reading further; any other
// kind reads a 16-bit integer in eighths, so 20 becomes 2.5.
std::vector<double> Values(FuzzInput& input, int count) {
    std::vector<double> values;
    for (int i = 0; i < count && !input.Empty(); ++i) {
        const uint8_t kind = input.Take<uint8_t>();
        values.push_back(kind == 1 ? NAN : kind == 2 ? INFINITY : input.Take<int16_t>() / 8.0);
    }
    return values;
}

// Copies the description's curve record into a vector; a description without data gives an empty
// one.
std::vector<double> Record(const KyrAnnDescription& description) {
    const double* data = nullptr;
    const double* information = nullptr;
    int flag = 0;
    description.GetInfoLgcCurve(data, information, flag);
    return data ? std::vector<double>(data, data + description.GetInfoLgcCurveCount()) : std::vector<double>();
}

// Not-a-number never equals itself, so two of them are accepted as the same value here; otherwise
// a faithfully copied record would fail the comparison.
bool Same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Numbers of the elements still alive, in the model's order. Taken before and after a translation,
// the two lists are equal only if no element was left behind and none was lost.
std::vector<int> LiveElements(KyrvaModel* model) {
    std::vector<int> live;
    for (int number : model->Numbers())
        if (KyrLgcElement* element = model->GetElement(number); element && element->alive) live.push_back(number);
    return live;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    Scene& scene = TheScene();
    // The scene is built once, so its model has to be made current again for each input.
    KyrvaModel::SetCurrent(scene.drawing.LegacyModel());
    FuzzInput input(data, size);

    // The stored record and the size the element declares.
    const uint8_t declares = input.Take<uint8_t>();
    // The shift by 0 to 63 spreads the sizes over all magnitudes: 0 keeps the full 64-bit number,
    // 63 leaves only 0 or -1.
    const long long declared = input.Take<int64_t>() >> (input.Take<uint8_t>() % 64);
    scene.element->curve1 = Values(input, input.Take<uint8_t>() % 24);
    scene.element->curveSize = declares & 1 ? declared : -1;
    // A negative size declares none: the record's own length holds.
    const long long expected =
        declares & 1 && declared >= 0 ? declared : static_cast<long long>(scene.element->curve1.size());

    KyrAnnDescription copied(3);
    // A marker record: finding exactly one value of 42.0 after a failure shows that the
    // description was not touched. Both descriptions start with it.
    const double kept[1] = {42.0};
    copied.SetInfoLgcCurve(kept, 1, nullptr);
    const HRESULT clone = KyrDrwDimLocalServices::CloneDimCurveToDescription(scene.object, copied);
    const std::vector<double> record = Record(copied);
    if (expected >= 1 && expected <= KyrLgcCurveRecordMax) {
        FUZZ_REQUIRE(clone == S_OK);
        FUZZ_REQUIRE(static_cast<long long>(record.size()) == expected);
        for (size_t i = 0; i < record.size(); ++i)
            FUZZ_REQUIRE(Same(record[i], i < scene.element->curve1.size() ? scene.element->curve1[i] : 0.0));
    } else {
        FUZZ_REQUIRE(clone == E_FAIL);
        FUZZ_REQUIRE(record.size() == 1 && record[0] == 42.0);
    }

    // The element the translator makes.
    KyrLgcCurveScript& script = KyrLgcCurveScripting();
    const uint8_t type = input.Take<uint8_t>() % 4;
    script.scripted = true;
    script.lateType = type == 0 ? "Kyr_247" : type == 1 ? "Kyr_241" : type == 2 ? "Kyr_250" : "";
    // The script is shared state, so blocks are emptied before the present bits decide which ones
    // this input has. A present block may still be empty.
    script.blocks.clear();
    const uint8_t present = input.Take<uint8_t>();
    if (present & 1) script.blocks[2] = Values(input, input.Take<uint8_t>() % 16);
    if (present & 2) script.blocks[3] = Values(input, input.Take<uint8_t>() % 6);
    const std::vector<int> before = LiveElements(scene.drawing.LegacyModel());
    KyrAnnDescription translated(3);
    translated.SetInfoLgcCurve(kept, 1, nullptr);
    const HRESULT translation = KyrDrwDimLocalServices::ZeotoLgcDimCurveTranslator(scene.object, scene.arc, translated);
    // Looked up only after the translation, because subscripting adds an empty entry for a block
    // that is absent, and the translator should meet it as absent.
    const std::vector<double>& block2 = script.blocks[2];
    const std::vector<double>& block3 = script.blocks[3];
    bool stores = false;
    // Type 0 needs a non-empty block 2 and exactly three values in block 3, finite or not. Types 1
    // and 2 ignore block 3 but need every value of block 2 finite, so {1, not-a-number} fails
    // there and can pass for type 0. Type 3 always fails.
    if (type == 0)
        stores = !block2.empty() && block3.size() == 3;
    else if (type != 3)
        stores =
            !block2.empty() && std::all_of(block2.begin(), block2.end(), [](double v) { return std::isfinite(v); });
    FUZZ_REQUIRE(translation == (stores ? S_OK : E_FAIL));
    const std::vector<double> stored = Record(translated);
    if (stores) {
        FUZZ_REQUIRE(stored.size() == block2.size());
        for (size_t i = 0; i < stored.size(); ++i) FUZZ_REQUIRE(Same(stored[i], block2[i]));
    } else {
        FUZZ_REQUIRE(stored.size() == 1 && stored[0] == 42.0);
    }
    FUZZ_REQUIRE(LiveElements(scene.drawing.LegacyModel()) == before);
    // Resets the shared script. It has to follow the last use of block2 and block3, which refer
    // into the blocks replaced here.
    script = KyrLgcCurveScript();
    return 0;
}

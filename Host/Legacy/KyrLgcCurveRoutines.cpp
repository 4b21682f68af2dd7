#include "KyrLgcCurveRoutines.h"

#include <algorithm>
#include <cmath>

#include "KyrHostSession.h"
#include "KyrLgcRoutineSupport.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"

using KyrLgcRoutine::Journal;
using KyrLgcRoutine::LiveElement;
using KyrLgcRoutine::Num;

namespace {
struct CurveScriptState : KyrSessionState {
    KyrLgcCurveScript script;
};

const std::vector<double>* Block(int element, int block) {
    KyrLgcElement* found = LiveElement(element);
    if (!found) return nullptr;
    auto at = found->dataBlocks.find(block);
    return at == found->dataBlocks.end() ? nullptr : &at->second;
}
}  // namespace

KyrLgcCurveScript& KyrLgcCurveScripting() {
    return KyrHostSession::State<CurveScriptState>().script;
}

void tcblc1(int* element, long long* size) {
    Journal("tcblc1", {Num(element)});
    KyrLgcElement* found = LiveElement(Num(element));
    long long answer = 0;
    if (found) answer = found->curveSize >= 0 ? found->curveSize : static_cast<long long>(found->curve1.size());
    if (size) *size = answer;
}

void tcblcu(int* element, long long* size, double* data, double information[3], int* status) {
    Journal("tcblcu", {Num(element), size ? *size : 0});
    KyrLgcElement* found = LiveElement(Num(element));
    if (!found || !size || *size < 1 || !data) {
        if (status) *status = 1;
        return;
    }
    const size_t count = std::min<size_t>(static_cast<size_t>(*size), found->curve1.size());
    std::copy_n(found->curve1.begin(), count, data);
    if (information)
        for (size_t i = 0; i < 3; ++i) information[i] = i < found->curve2.size() ? found->curve2[i] : 0.0;
    if (status) *status = 0;
}

void zapges(int* model, int* status) {
    Journal("zapges", {Num(model)});
    for (auto& candidate : KyrLgcState::Get().models)
        if (candidate->GetMnum() == Num(model)) {
            KyrLgcState::Get().current = candidate.get();
            if (status) *status = 0;
            return;
        }
    if (status) *status = 1;
}

void lecchn(int* element, int* entry, int* found) {
    Journal("lecchn", {Num(element), Num(entry)});
    int answer = 0;
    if (KyrLgcElement* at = LiveElement(Num(element))) {
        auto chain = at->chains.find(Num(entry));
        if (chain != at->chains.end()) answer = chain->second;
    }
    if (found) *found = answer;
}

void adresc(int* element, int* block, double** address, int* size) {
    Journal("adresc", {Num(element), Num(block)});
    // A const block is handed out as the legacy model hands out its storage; callers only read it.
    const std::vector<double>* data = Block(Num(element), Num(block));
    if (address) *address = data && !data->empty() ? const_cast<double*>(data->data()) : nullptr;
    if (size) *size = data ? static_cast<int>(std::min<size_t>(data->size(), KyrLgcCurveRecordMax)) : 0;
}

void canal(int* element, int* block, int* status) {
    Journal("canal", {Num(element), Num(block)});
    const std::vector<double>* data = Block(Num(element), Num(block));
    const bool finite = data && std::all_of(data->begin(), data->end(), [](double v) { return std::isfinite(v); });
    if (status) *status = finite ? 0 : 1;
}

void cancrb(int* element, int* block, double* buffer, int* capacity, double information[3], int* finalSize) {
    Journal("cancrb", {Num(element), Num(block), Num(capacity)});
    const std::vector<double>* data = Block(Num(element), Num(block));
    int written = 0;
    const bool finite =
        data && !data->empty() && std::all_of(data->begin(), data->end(), [](double v) { return std::isfinite(v); });
    if (information)
        for (size_t i = 0; i < 3; ++i) information[i] = finite && i < data->size() ? (*data)[i] : 0.0;
    if (finite && buffer && Num(capacity) > 0) {
        const size_t values = std::min<size_t>(data->size(), static_cast<size_t>(Num(capacity)));
        std::copy_n(data->begin(), values, buffer);
        written = static_cast<int>(values);
    }
    if (finalSize) *finalSize = written;
}

void KyrZeoToLgcTranslator::Init(int mode) {
    Journal("KyrZeoToLgcTranslator::Init", {mode});
}

int KyrZeoToLgcTranslator::Translate(KyrPCurve* curve) {
    Journal("KyrZeoToLgcTranslator::Translate", {curve != nullptr});
    KyrvaModel* model = KyrLgcState::Get().current;
    if (!model || !curve || !_factory) return 0;
    const KyrLgcCurveScript& script = KyrLgcCurveScripting();
    std::string lateType;
    std::map<int, std::vector<double>> blocks;
    if (script.scripted) {
        if (script.lateType.empty()) return 0;
        lateType = script.lateType;
        blocks = script.blocks;
    } else if (KyrPCircle* circle = dynamic_cast<KyrPCircle*>(curve)) {
        KyrSurParam centre;
        circle->GetCenter(centre);
        lateType = "Kyr_247";
        blocks[2] = {centre.GetU(), centre.GetV(), circle->GetRadius(), circle->GetStartAngle(), circle->GetEndAngle()};
        blocks[3] = {centre.GetU(), centre.GetV(), circle->GetRadius()};
    } else if (KyrPLine* line = dynamic_cast<KyrPLine*>(curve)) {
        KyrMathPoint2D start, end;
        line->GetEndPoints(start, end);
        lateType = "Kyr_241";
        blocks[2] = {start.GetX(), start.GetY(), end.GetX(), end.GetY()};
    } else {
        return 0;
    }
    KyrLgcElement& made = model->CreateElement(lateType.c_str());
    made.dataBlocks = std::move(blocks);
    made.chains[122] = made.number;
    return made.number;
}

KyrZeoToLgcTranslator* CreateZeoToLgcTranslator(void*, KyrGeoFactory* factory, int skill) {
    Journal("CreateZeoToLgcTranslator", {skill});
    if (!factory || KyrLgcCurveScripting().refuse) return nullptr;
    return new KyrZeoToLgcTranslator(factory);
}

void KyrvaEntity::Activate() {
    Journal("KyrvaEntity::Activate", {_number});
}

// The legacy models' part of a marked change: which elements are alive. An element keeps its data when it is
// deleted, so giving back its life gives back the element; one made since the mark is deleted again.
#include <map>

#include "KyrOmbSessionRecorder.h"
#include "KyrvaModel.h"

namespace {
class SavedElementLife : public KyrOmbSavedContent {
public:
    void Restore(std::vector<KyrBaseUnknown_var>&) override {
        for (KyrvaModel* model : KyrvaModel::All()) {
            auto saved = alive.find(model);
            if (saved == alive.end()) continue;
            for (int number : model->Numbers()) {
                KyrLgcElement* element = model->GetElement(number);
                auto life = saved->second.find(number);
                element->alive = life != saved->second.end() && life->second;
            }
        }
    }
    std::map<KyrvaModel*, std::map<int, bool>> alive;
};

std::unique_ptr<KyrOmbSavedContent> SaveElementLife() {
    auto saved = std::make_unique<SavedElementLife>();
    for (KyrvaModel* model : KyrvaModel::All())
        for (int number : model->Numbers()) saved->alive[model][number] = model->GetElement(number)->alive;
    return saved;
}

const bool g_elementLifeRecorded = (KyrOmbSessionRecorder::AddRecordedContent(&SaveElementLife), true);
}  // namespace

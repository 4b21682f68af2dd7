#include "KyrEDrwContStatusColorRepositories.h"

#include "KyrExtensionClass.h"
#include <algorithm>
#include <new>
#include <vector>

#include "KyrAnnStatusColorRepository.h"
#include "KyrHostSession.h"
#include "KyrI2DbSettings.h"
#include "KyrIAnnStatusProperties.h"
#include "KyrIContainer.h"
#include "KyrInternalCheck.h"
#include "KyrSysSettingRepository.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwContStatusColorRepositories");

KyrImplementExtension(KyrEDrwContStatusColorRepositories, DataExtension, KyrBaseUnknown, "KyrDrwCont",
                      "KyrDrwMirrorCont", "KyrTlvCont");

namespace {
const char* const kDesignMode = "DimDesignMode";
const char* const kListeningOn = "Listening to repository modification cannot be activated";
const char* const kListeningOff = "Listening to repository modification cannot be deactivated";

// The statuses of each repository, in the order they enter it.
const std::vector<std::vector<const char*>>& Statuses() {
    static const std::vector<std::vector<const char*>> statuses = {
        {"DimNotUpToDate", "DimNonAssociative", "DimFake", "DimTrue", "DimDriving", "KyrDrwIsolatedDim", "Dim3DCst",
         "DrwDimOnNonVisGeom", "DrwTechFeatDim", "KyrDrwClippedDim"},
        {"DrwWeldNotUpToDate"},
        {"DimBroken"},
        {"CalloutLastUpdateFailed", "IsolatedCallout", "NotPerpendicularCallout"}};
    return statuses;
}

std::string ColorKey(const char* status) {
    return std::string(status) + "Color";
}

// The keys whose change re-colours: the design mode, then each status key and its colour key.
const std::vector<std::string>& WatchedKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> made = {kDesignMode};
        for (const auto& repository : Statuses())
            for (const char* status : repository) {
                made.emplace_back(status);
                made.push_back(ColorKey(status));
            }
        return made;
    }();
    return keys;
}

// The colour of a status: S_OK with its components, S_FALSE when it is off, E_UNEXPECTED after a bad read.
HRESULT ReadStatusColor(const KyrSettingRepository& settings, const char* status, unsigned components[3]) {
    int on = 0;
    int read = settings.ReadSetting(status, &on, 1);
    if (read == E_FAIL || read == KyrSettingTypeMismatch || (read == 1 && on == 0)) return S_FALSE;
    if (!KyrCheckBool(read == 1, "")) return E_UNEXPECTED;
    int rgb[3] = {0, 0, 0};
    if (!KyrCheckBool(settings.ReadSetting(ColorKey(status).c_str(), rgb, 3) == 3, "")) return E_UNEXPECTED;
    for (int i = 0; i < 3; ++i) components[i] = static_cast<unsigned>(rgb[i]);
    return S_OK;
}
}  // namespace

KyrEDrwContStatusColorRepositories::~KyrEDrwContStatusColorRepositories() {
    // A container that goes while listening must not leave its callback behind.
    if (_callback && KyrHostSession::IsOpen()) RemoveCallback(this, nullptr, _callback);
}

HRESULT KyrEDrwContStatusColorRepositories::GetDimensionStatusColors(KyrIAnnStatusColorRepository_var& repository) {
    return GetRepository(Dimensions, repository);
}
HRESULT KyrEDrwContStatusColorRepositories::GetWeldStatusColors(KyrIAnnStatusColorRepository_var& repository) {
    return GetRepository(Welds, repository);
}
HRESULT KyrEDrwContStatusColorRepositories::GetBrokenStatusColors(KyrIAnnStatusColorRepository_var& repository) {
    return GetRepository(Breaks, repository);
}
HRESULT KyrEDrwContStatusColorRepositories::GetCalloutStatusColors(KyrIAnnStatusColorRepository_var& repository) {
    return GetRepository(Callouts, repository);
}

HRESULT KyrEDrwContStatusColorRepositories::GetRepository(Kind kind, KyrIAnnStatusColorRepository_var& repository) {
    repository = _repositories[kind];
    if (repository) return S_OK;
    _repositories[kind] = Build(kind);
    repository = _repositories[kind];
    if (FAILED(StartListening())) {
        KyrCheckBool(false, kListeningOn);
        return E_UNEXPECTED;
    }
    if (!KyrCheckPointer(repository.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return S_OK;
}

KyrIAnnStatusColorRepository_var KyrEDrwContStatusColorRepositories::Build(Kind kind) {
    KyrIAnnStatusColorRepository_var made =
        KyrAdopt<KyrIAnnStatusColorRepository>(new (std::nothrow) KyrAnnStatusColorRepository);
    if (!KyrCheckPointer(made.get(), "")) return nullptr;

    KyrBaseUnknown* container = GetImpl();
    KyrI2DbSettings_var settings(container);
    KyrSettingRepository* repository = nullptr;
    if (KyrCheckPointer(settings.get(), KYR_CHECK_NULL_HANDLER)) {
        repository = KyrSysSettingRepository::GetRepository(settings->GetSettingRepositoryName());
        if (KyrCheckPointer(repository, "")) {
            int mode = 0;
            if (!KyrCheckBool(repository->ReadSetting(kDesignMode, &mode, 1) == 1, "Unable to read a setting key"))
                mode = 0;
            // Outside design mode no status has a colour.
            if (mode == 0) repository = nullptr;
        }
    }
    if (!repository) return made;
    for (const char* status : Statuses()[kind]) {
        unsigned components[3] = {0, 0, 0};
        if (ReadStatusColor(*repository, status, components) == S_OK) made->AddColor(KyrString(status), components);
    }
    return made;
}

HRESULT KyrEDrwContStatusColorRepositories::StartListening() {
    if (_callback) return S_OK;
    KyrI2DbSettings_var settings(GetImpl());
    if (!KyrCheckPointer(settings.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrSettingRepository* repository = KyrSysSettingRepository::GetRepository(settings->GetSettingRepositoryName());
    if (repository)
        _callback = AddCallback(this, repository, KyrSettingRepository::Repository_Modified(), &OnSettingsModified,
                                static_cast<KyrSubscriberData>(this));
    if (!KyrCheckBool(_callback != 0, "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrEDrwContStatusColorRepositories::ChangeComponentState(int oldState, int newState,
                                                                 const KyrBaseUnknown* context) {
    if (newState == 0) {
        if (FAILED(StartListening())) KyrCheckBool(false, kListeningOn);
    } else {
        if (_callback) {
            KyrI2DbSettings_var settings(GetImpl());
            if (!KyrCheckPointer(settings.get(), KYR_CHECK_NULL_HANDLER)) {
                KyrCheckBool(false, kListeningOff);
            } else {
                RemoveCallback(this, nullptr, _callback);
                _callback = 0;
            }
        }
        DropRepositories();
    }
    return KyrBaseUnknown::ChangeComponentState(oldState, newState, context);
}

void KyrEDrwContStatusColorRepositories::OnSettingsModified(KyrCallbackEvent, void*, KyrNotification* notification,
                                                            KyrSubscriberData data, KyrCallback) {
    auto* notif = dynamic_cast<KyrSettingNotif*>(notification);
    auto* self = static_cast<KyrEDrwContStatusColorRepositories*>(data);
    if (!notif || !self) return;
    const std::string keys = notif->GetKeys().CastToCharPtr();
    bool refresh = keys.empty();
    const std::vector<std::string>& watched = WatchedKeys();
    for (size_t start = 0; !refresh && start <= keys.size();) {
        size_t tab = keys.find('\t', start);
        std::string key = keys.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        refresh = std::find(watched.begin(), watched.end(), key) != watched.end();
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    if (refresh) self->Refresh();
}

void KyrEDrwContStatusColorRepositories::Refresh() {
    DropRepositories();
    KyrIContainer_var container(GetImpl());
    if (!KyrCheckPointer(container.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrListValKyrBaseUnknown_var members;
    container->ListMembersHere(IID_KyrIAnnStatusProperties, members);
    for (int i = 1; i <= members.Size(); ++i) {
        KyrIAnnStatusProperties_var properties(members[i].get());
        if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) continue;
        properties->NotifyStatusColorChanged();
    }
}

void KyrEDrwContStatusColorRepositories::DropRepositories() {
    for (KyrIAnnStatusColorRepository_var& repository : _repositories) repository = nullptr;
}

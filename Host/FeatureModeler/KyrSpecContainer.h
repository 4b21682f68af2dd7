// A feature container of a document: holds the features made in it until they are removed or the session ends.
// Its late type is its container type ("KyrDrwCont"), so library extensions of that type answer on it.
#pragma once
#include <string>
#include <vector>

#include "KyrBaseUnknown_WR.h"
#include "KyrI2DbSettings.h"
#include "KyrIContainer.h"

class KyrSpecObject;
class KyrSpecDocument;

class KyrSpecContainer : public KyrIContainer, public KyrI2DbSettings {
    KyrDeclareClass;

  public:
    KyrSpecContainer(const char* type, const char* name);
    ~KyrSpecContainer() override;

    const char* GetLateType() const override { return _type.c_str(); }
    void* QueryOwnInterface(const KyrIID& iid) override;

    int ListMembersHere(const KyrIID& iid, KyrListValKyrBaseUnknown_var& members) override;
    int ListMembersOfType(const char* lateType, KyrListValKyrBaseUnknown_var& members) override;
    const char* GetContainerType() override { return _type.c_str(); }

    const std::string& Name() const { return _name; }

    // Drawing containers ("KyrDrwCont", "KyrDrwMirrorCont", "KyrTlvCont") name the setting repository of their
    // drafting settings: "DraftingOptions" unless a test sets another.
    const char* GetSettingRepositoryName() override { return _settings.c_str(); }
    void SetSettingRepositoryName(const char* name) { _settings = name ? name : ""; }
    // The document owning the container (no reference added), null when none.
    KyrSpecDocument* Document() const;
    void SetDocument(KyrSpecDocument* document);

    // Takes a new feature (the container holds it; the feature knows its container).
    void AddFeature(KyrSpecObject* feature);
    // Lets a removed feature go.
    void ForgetFeature(KyrSpecObject* feature);
    int FeatureCount() const { return static_cast<int>(_features.size()); }
    // The features held, in the order they were made.
    const std::vector<KyrBaseUnknown_var>& Features() const { return _features; }
    // Releases every feature, first dropping what they hold (session end).
    void Close();

    // The host container behind a component, or null.
    static KyrSpecContainer* FromComponent(KyrBaseUnknown* component);

  private:
    std::string _settings = "DraftingOptions";
    std::string _type, _name;
    KyrBaseUnknown_WR _document;
    std::vector<KyrBaseUnknown_var> _features;
};

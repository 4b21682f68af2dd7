// A document of the session: owns its containers. Every document made in a session is closed, and its
// features released, when the session ends.
#pragma once
#include <string>
#include <vector>

#include "KyrSpecContainer.h"

class KyrSpecDocument : public KyrBaseUnknown {
    KyrDeclareClass;

  public:
    // Makes a document of the current session (the session keeps it); null for a null name.
    static KyrSmartPtr<KyrSpecDocument> New(const char* name, const char* type = "KyrPart");
    // The documents of the current session.
    static std::vector<KyrSpecDocument*> SessionDocuments();

    KyrSpecDocument(const char* name, const char* type);
    ~KyrSpecDocument() override;
    const char* GetLateType() const override { return _type.c_str(); }

    const std::string& Name() const { return _name; }
    // Makes a plain feature container in the document. No reference added: the document holds it.
    KyrSpecContainer* CreateContainer(const char* type, const char* name);
    // Takes a container made by a role (the drawing container), with the reference of its making.
    KyrSpecContainer* AddContainer(KyrSpecContainer* made);
    // The first container of that type, or null (no reference added).
    KyrSpecContainer* FindContainer(const char* type) const;
    const std::vector<KyrSmartPtr<KyrSpecContainer>>& Containers() const { return _containers; }
    // Releases the containers and their features.
    void Close();

  private:
    std::string _name, _type;
    std::vector<KyrSmartPtr<KyrSpecContainer>> _containers;
};

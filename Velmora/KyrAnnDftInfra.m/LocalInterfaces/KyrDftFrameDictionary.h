// The custom text frames of a drafting standard across a change of standard: a dictionary of the standard's
// frame definitions by name, the matching of the previous standard's custom frames (types above 50) to the new
// standard's frames of the same shape and size, and the switch of an annotation to the matching frame's name.
#pragma once
#include <map>
#include <string>

#include "KyrDftFrameDefData.h"
#include "KyrHashDico.h"
#include "KyrIDftAnnDataFromStd.h"
#include "KyrIDrwAnnotation.h"
#include "KyrLists.h"
#include "KyrUnicodeString.h"

// Frame definitions by name. It holds one reference on each definition; ReleaseAll gives them back and empties
// it (its destructor destroys the dictionary only).
class KyrDftFrameDictionary {
public:
    KyrDftFrameDictionary() : _dico(10) {}
    virtual ~KyrDftFrameDictionary() = default;
    KyrDftFrameDictionary(const KyrDftFrameDictionary&) = delete;
    KyrDftFrameDictionary& operator=(const KyrDftFrameDictionary&) = delete;

    // Takes a reference on the definition; 0 when its name is already there (nothing taken).
    int Insert(KyrDftFrameDefData* definition);
    KyrDftFrameDefData* Locate(const KyrUnicodeString& name) const;
    // The definition at a position, 1 to Size in insertion order.
    KyrDftFrameDefData* Get(int position) const;
    int Size() const { return _dico.Size(); }
    // Releases every definition and empties the dictionary.
    void ReleaseAll();

private:
    KyrHashDico _dico;
};

// Previous frame name (UTF-8) to the new frame name matched to it, possibly empty.
typedef std::map<std::string, KyrUnicodeString> KyrDftFrameRenaming;

// Fills the dictionary (emptied first) with the standard's frame definitions; a frame whose data cannot be
// read is left out, a listing that fails leaves the dictionary empty.
void LoadFrameDefinitions(KyrIDftAnnDataFromStd_var data, KyrDftFrameDictionary& dictionary);
// Whether two frames have the same shape and size: same type, and the dimensions the type uses within the
// drafting tolerance of kind 1 (inclusive).
bool SameFrameGeometry(const KyrDftFrameDefData* a, const KyrDftFrameDefData* b);
// Matches each previous custom frame to the first new custom frame of the same geometry: the renaming of every
// previous custom frame, and by position k the new name of the previous custom frame type 50 + k (the first
// previous frame of a type wins; positions as many as previous entries).
void MatchFrameDefinitions(const KyrDftFrameDictionary& previous, const KyrDftFrameDictionary& next,
                           KyrDftFrameRenaming& renaming, KyrListValKyrUnicodeString& namesByType);
// Switches an annotation that uses a matched custom frame to its new name, its leaders' integer setting kept.
void UpdateAnnotationFrame(KyrIDrwAnnotation_var annotation, const KyrDftFrameRenaming& renaming,
                           const KyrListValKyrUnicodeString& namesByType, const KyrDftFrameDictionary& next);

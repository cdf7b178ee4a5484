// The relation manager: a file manager with the files related to it. A one-to-many relation
// links fields of this (parent) file to fields of a child file read through a child key;
// deleting a parent is refused while children exist (restrict), takes the children along
// (cascade) or clears their link fields (clear). Changes to more than one file run in one
// transaction when logging is on, so a failure leaves every file as it was.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/abc/file_manager.h"
#include "platform/abc/levels.h"

namespace vx::abc {

class ErrorClass;

enum class RelationAction { None, Restrict, Cascade, Clear };

class RelationManager {
public:
    RelationManager() = default;
    virtual ~RelationManager() = default;
    RelationManager(const RelationManager&) = delete;
    RelationManager& operator=(const RelationManager&) = delete;

    virtual void Init(FileManager& file, bool useLogout = true);
    virtual void Kill();
    FileManager& Me() const { return *me_; }
    // Reports through another error object from now on (its file manager too).
    void SetErrors(ErrorClass& errors);

    // `child` holds many records of this one: `links` pairs a field of this file with a
    // field of the child's (by field number), `childKey` reads the child's records in the
    // order of those fields. The child keeps the reverse link.
    void AddRelation(RelationManager& child, RelationAction onDelete, RelationAction onUpdate,
                     const data::Key& childKey,
                     std::vector<std::pair<std::size_t, std::size_t>> links);

    virtual int Open();
    virtual void Close();

    // Deletes the record in the buffer (the one last read) with the relations' rules.
    virtual int Delete(bool query = true);
    virtual int Update();
    virtual int Insert();

    // The link from `parent` to this file, when there is one: this file's fields set to the
    // parent's values (a range of a browse, a new child's priming).
    const std::vector<std::pair<std::size_t, std::size_t>>*
    linkFrom(const RelationManager& parent) const;
    int transactionSeconds = 5;

private:
    struct Relation {
        RelationManager* other;
        bool parentSide; // this file is the one side
        RelationAction onDelete = RelationAction::None;
        RelationAction onUpdate = RelationAction::None;
        std::size_t childKey = 0;
        std::vector<std::pair<std::size_t, std::size_t>> links; // parent field, child field
    };
    // True when the child has a record linked to the buffer of this file.
    bool hasChildren(const Relation& r);
    int deleteChildren(const Relation& r, bool clearOnly);
    std::vector<data::File*> filesOfTransaction();

    FileManager* me_ = nullptr;
    bool useLogout_ = true;
    std::vector<Relation> relations_;
};

} // namespace vx::abc

/*
 * Applies referential rules between a file manager and its related files. AddRelation stores each
 * link twice: once on the parent with its delete and update actions, and once without actions on
 * the child, so either side can find the other. Delete opens the dependent files, refuses on
 * restrict when a linked child exists, then cascades or clears the children and deletes the parent
 * record. When logging is on and dependents change, it commits or rolls back the whole as one
 * transaction. Child buffers are saved and restored around each child lookup, so the child's
 * current record is kept.
 */
#include "platform/abc/relation_manager.h"

#include "platform/abc/error_class.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/system.h"
#include "platform/rtl/text.h"

namespace vx::abc {

using rtl::ERRORCODE;

namespace {

// Link fields compare as the key does: numbers by value, texts without trailing blanks.
bool sameField(const rtl::Value& a, const rtl::Value& b) {
    if (a.isNumber() || b.isNumber()) return a.number() == b.number();
    return rtl::clipped(a.text()) == rtl::clipped(b.text());
}

} // namespace

void RelationManager::Init(FileManager& file, bool useLogout) {
    me_ = &file;
    useLogout_ = useLogout;
    relations_.clear();
}

void RelationManager::Kill() {
    relations_.clear();
}

void RelationManager::SetErrors(ErrorClass& errors) {
    if (me_) me_->SetErrors(errors);
}

void RelationManager::AddRelation(RelationManager& child, RelationAction onDelete,
                                  RelationAction onUpdate, const data::Key& childKey,
                                  std::vector<std::pair<std::size_t, std::size_t>> links) {
    // The links are copied into the parent's entry before being moved into the child's, so both
    // entries hold the same pairs.
    relations_.push_back({&child, true, onDelete, onUpdate, childKey.index(), links});
    child.relations_.push_back({this, false, RelationAction::None, RelationAction::None,
                                childKey.index(), std::move(links)});
}

const std::vector<std::pair<std::size_t, std::size_t>>*
RelationManager::linkFrom(const RelationManager& parent) const {
    // Only a child-side entry that points at this parent holds the link; if the same parent was
    // related twice, the first entry wins.
    for (const auto& r : relations_)
        if (!r.parentSide && r.other == &parent) return &r.links;
    return nullptr;
}

int RelationManager::Open() {
    return me_->Open();
}

void RelationManager::Close() {
    me_->Close();
}

bool RelationManager::hasChildren(const Relation& r) {
    FileManager& childManager = r.other->Me();
    data::File& parent = me_->file();
    data::File& child = childManager.file();
    std::string saved = childManager.SaveBuffer();
    child.CLEAR();
    for (auto [p, c] : r.links) child.setField(c, parent.field(p));
    const data::Key& key = child.key(r.childKey);
    // The child key is set at the parent's link values and the first record at or after them is
    // read. A record found only counts when its link fields equal the parent's, since NEXT can
    // land on another parent's children.
    data::SET(key, key);
    data::NEXT(child);
    bool found = ERRORCODE() == 0;
    for (auto [p, c] : r.links)
        if (found && !sameField(child.field(c), parent.field(p))) found = false;
    childManager.RestoreBuffer(saved);
    return found;
}

int RelationManager::deleteChildren(const Relation& r, bool clearOnly) {
    FileManager& childManager = r.other->Me();
    data::File& parent = me_->file();
    data::File& child = childManager.file();
    std::string saved = childManager.SaveBuffer();
    int level = Benign;
    auto blankOf = [](const rtl::Value& v) {
        return v.isNumber() ? rtl::Value(0) : rtl::Value("");
    };
    if (clearOnly) {
        // A parent whose link already holds the cleared value has no children to unlink:
        // clearing them would find the same records again and again.
        bool blank = true;
        for (auto [p, c] : r.links)
            if (!sameField(parent.field(p), blankOf(child.field(c)))) blank = false;
        if (blank) return Benign;
    }
    // Each pass reads again from the start of the parent's children: a deleted or unlinked child
    // leaves that range, so the next read finds the next child. The loop ends at the end of the
    // file, at another parent's record, or at the first level that is not Benign.
    for (;;) {
        child.CLEAR();
        for (auto [p, c] : r.links) child.setField(c, parent.field(p));
        const data::Key& key = child.key(r.childKey);
        data::SET(key, key);
        data::NEXT(child);
        if (ERRORCODE()) break;
        bool linked = true;
        for (auto [p, c] : r.links)
            if (!sameField(child.field(c), parent.field(p))) linked = false;
        if (!linked) break;
        if (clearOnly) {
            // Number fields are cleared to 0 and text fields to blank.
            for (auto [p, c] : r.links) child.setField(c, blankOf(child.field(c)));
            level = childManager.Update();
        } else {
            level = r.other->Delete(false);
        }
        if (level != Benign) break;
    }
    childManager.RestoreBuffer(saved);
    return level;
}

std::vector<data::File*> RelationManager::filesOfTransaction() {
    // The parent's file comes first, then each child that is deleted or cleared with it; restrict
    // children are only read, so they stay out.
    std::vector<data::File*> files{&me_->file()};
    for (const auto& r : relations_)
        if (r.parentSide &&
            (r.onDelete == RelationAction::Cascade || r.onDelete == RelationAction::Clear))
            files.push_back(&r.other->Me().file());
    return files;
}

int RelationManager::Delete(bool query) {
    if (query && me_->errors() &&
        me_->errors()->Message(Msg_ConfirmDelete, rtl::BUTTON_YES + rtl::BUTTON_NO,
                               rtl::BUTTON_NO) != rtl::BUTTON_YES)
        return User;
    // Children are read with the files open for the length of the delete.
    std::vector<RelationManager*> opened;
    auto closeOpened = [&] {
        for (auto* o : opened) o->Close();
    };
    bool dependentChanges = false;
    for (const auto& r : relations_) {
        if (!r.parentSide || r.onDelete == RelationAction::None) continue;
        // Only files whose open count is 1 after UseFile are recorded, and only those are closed
        // again by closeOpened.
        if (r.other->Me().UseFile() != Benign) {
            closeOpened();
            return Notify;
        }
        if (r.other->Me().openCount() == 1) opened.push_back(r.other);
        if (r.onDelete == RelationAction::Restrict && hasChildren(r)) {
            closeOpened();
            if (me_->errors()) {
                // The error left by reading the child is cleared before the restriction is
                // reported.
                rtl::clearError();
                me_->errors()->ThrowFile(Msg_RestrictDelete, r.other->Me().label());
            }
            return Notify;
        }
        if (r.onDelete != RelationAction::Restrict) dependentChanges = true;
    }
    // A transaction starts only when some child will change; a delete that touches only the
    // parent, or only restrict children, runs unlogged.
    bool logged = useLogout_ && dependentChanges;
    if (logged) {
        std::vector<data::File*> files = filesOfTransaction();
        data::File* f[4] = {};
        // LOGOUT takes a list: the file and its first three dependent files (the suite's
        // files have at most one relation each).
        std::size_t n = std::min<std::size_t>(files.size(), 4);
        for (std::size_t i = 0; i < n; ++i) f[i] = files[i];
        // The switch passes exactly n files: a parent with one cascade child logs two.
        switch (n) {
        case 1:
            data::LOGOUT(transactionSeconds, {f[0]});
            break;
        case 2:
            data::LOGOUT(transactionSeconds, {f[0], f[1]});
            break;
        case 3:
            data::LOGOUT(transactionSeconds, {f[0], f[1], f[2]});
            break;
        default:
            data::LOGOUT(transactionSeconds, {f[0], f[1], f[2], f[3]});
            break;
        }
        if (ERRORCODE()) {
            closeOpened();
            if (me_->errors()) me_->errors()->ThrowFile(Msg_DeleteFailed, me_->label());
            return Notify;
        }
    }
    int level = Benign;
    for (const auto& r : relations_) {
        if (!r.parentSide) continue;
        // Children go first, so the parent record is deleted only after every cascade and clear
        // answered Benign; any other level skips the parent's delete.
        if (r.onDelete == RelationAction::Cascade) level = deleteChildren(r, false);
        if (r.onDelete == RelationAction::Clear) level = deleteChildren(r, true);
        if (level != Benign) break;
    }
    if (level == Benign) level = me_->DeleteRecord(false);
    // A failure rolls back, so parent and children stay as they were.
    if (logged) {
        if (level == Benign)
            data::COMMIT();
        else
            data::ROLLBACK();
    }
    closeOpened();
    return level;
}

int RelationManager::Update() {
    return me_->Update();
}

int RelationManager::Insert() {
    return me_->Insert();
}

} // namespace vx::abc

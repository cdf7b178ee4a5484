// The browse of the window pattern: a list over the primary file in one sort order, with a
// locator, the select, insert, change and delete buttons, a close button that cancels, and the
// update form it calls through Run(number, request) with the request in the program's request
// variable. A view request leaves the update buttons inactive and answers cancelled.
//
// The derived browse owns its queue (one row type per browse: ProgramBrowseOf<Row> holds it)
// and names its fields in SetUpBrowse; the list's equate is "?LIST" and those of the buttons
// "?SELECT", "?INSERT", "?CHANGE", "?DELETE" and "?CLOSE", each button optional; a window that
// names them otherwise sets equates_ in its constructor. A browse whose list is a class of its
// own (a list filter, icons from its rows) hands that list to the constructor; it is then
// `browse`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/abc/browse_class.h"
#include "platform/abc/locator.h"
#include "platform/rtl/queue.h"
#include "suiteui/program_window.h"

namespace vx::suiteui {

class ProgramBrowse : public ProgramWindow {
public:
    // `form`: the update form, none for a browse that offers no updates.
    ProgramBrowse(const ProgramContext& context, ui::Window& window, std::string procedure,
                  abc::RelationManager* primary, std::function<void()> form,
                  abc::BrowseClass* list = nullptr);
    using ProgramWindow::Run;

    // The update form for the request; its answer (the program's response).
    int Run(int number, int request) override;

private:
    std::unique_ptr<abc::BrowseClass> ownList_; // when the derived class gives none

public:
    abc::BrowseClass& browse;
    abc::StepLocatorClass locator;

protected:
    struct Equates {
        std::string list = "?LIST";
        std::string select = "?SELECT";
        std::string insert = "?INSERT";
        std::string change = "?CHANGE";
        std::string remove = "?DELETE";
        std::string close = "?CLOSE";
    };

    int SetUp() override;
    // Sort order, locator and fields of the browse; called after the browse's Init with the
    // list and the derived class's queue.
    virtual void SetUpBrowse() = 0;
    // The derived class's queue.
    virtual abc::BrowseQueue& rows() = 0;

    Equates equates_;

private:
    abc::RelationManager* primary_;
    std::function<void()> form_;
};

// A browse whose list shows rows of `Row` (a struct with fields(), as rtl::Queue wants), over
// `Browse`: ProgramBrowse or a program's own layer on it.
template <class Row, class Browse = ProgramBrowse> class ProgramBrowseOf : public Browse {
public:
    using Browse::Browse;

protected:
    abc::BrowseQueue& rows() override { return rows_; }
    rtl::Queue<Row> queue_;

private:
    abc::BrowseQueueOf<Row> rows_{queue_};
};

} // namespace vx::suiteui

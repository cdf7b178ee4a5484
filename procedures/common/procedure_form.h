// The update form of the window pattern: one record of the primary file, for the request
// the browse gave in GLOBALREQUEST (1 insert, 2 change, 3 delete, 6 view). The form opens its
// file, registers its OK and Cancel buttons, keeps a history of the last record it saved
// (the recall key brings a field's value back) and primes the record for the request; a
// delete is done, or refused, without the window opening. A view answers cancelled; OK in a
// view closes the window.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "procedures/common/procedure_window.h"

namespace vx::procedures {

class ProcedureForm : public ProcedureWindow {
public:
    // `primary`: the file's relation manager (a pointer of the data library, set once the
    // library is loaded); `history`: the procedure's history, kept from call to call.
    ProcedureForm(ProcedureLibrary& library, ui::Window& window, std::string_view procedure,
                  abc::RelationManager*& primary, abc::HistoryRecord& history);

    using ProcedureWindow::Run;
    int Run() override;
    int TakeAccepted() override;

    // "View Record", or the host's insert or change text, by the request.
    std::string actionText() const;
    // The window title by the request: "View Record", "Adding a <record> Record",
    // "Changing a <record> Record", else `other`.
    std::string recordTitle(std::string_view record, std::string_view other = {}) const;

protected:
    // The history of the form class `Form`, kept from call to call of its procedure.
    template <class Form> static abc::HistoryRecord& historyOf() {
        static abc::HistoryRecord history;
        return history;
    }

    int SetUp() override;
    // The form's own set-up once the record is primed (use variables, history fields).
    virtual int SetUpForm() { return abc::Benign; }
    // Fields kept in the history: (equate, field number of the record).
    void historyFields(std::initializer_list<std::pair<std::string_view, std::size_t>> fields);

    std::string okEquate_ = "?OK";
    std::string cancelEquate_ = "?CANCEL";

private:
    abc::RelationManager*& primary_;
    abc::HistoryRecord& history_;
    int okButton_ = 0;
};

} // namespace vx::procedures

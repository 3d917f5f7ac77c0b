#pragma once
// The rows that describe an application's forms to the form scaffold of AccountingWorksheet
// (AccountingForms.cpp): a ledger card of one code (an account, a category, a VAT code) filled
// anew into a table window from the lines of a source table, and printed code after code.
//
// A form kind is the application's own number for one of its forms. The scaffold asks the code,
// opens the form window, lets the application fill it (AccountingWorksheet::FillForm), prints
// the forms of every code of the master table and narrows a shown form; the double-click rows
// say which cells open which form.

// The amount columns of a form: a line's carry moves by its debit less its credit.
struct FormAmounts {
    int debitColumn;
    int creditColumn;
    int carryColumn;
};

// One form kind.
struct FormRow {
    int formKind;
    int promptId;        // the one-value prompt that asks the code
    int helpId;          // its help page
    int formTableId;     // the table the form fills
    int derived;         // 1: derived from the source table's window; 0: opened from its stored definition
    int sourceTableId;   // the table whose lines the form copies (Go to basic line leads there)
    int masterTableId;   // the table whose codes get a form each when all forms are printed
    int masterKeyColumn; // the column of those codes
    FormAmounts amounts;
    int printQuestionId; // the question before all forms are printed, and its caption
    int printCaptionId;
};

// How a double-clicked cell names the code of the form it opens.
enum class FormCodeRule {
    Code,        // the cell's text without a leading '('
    Allocation1, // a cost allocation code: without '(' and '-', with '.' in front (when not empty)
    Allocation2, // the same with ','
    VatAccount,  // the application's VAT account of the cell's sign (FormCode)
};

// A double click on a cell of the column in the table opens the form of the kind for the code
// the rule reads from the cell.
struct FormClickRow {
    int tableId;
    int columnId;
    int formKind;
    FormCodeRule rule;
};

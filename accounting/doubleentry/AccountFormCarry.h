#pragma once
// The pieces of an account form of the double entry family that differ between its books: the
// running balances a form keeps (the double entry one, the multicurrency two: in the basic
// currency and in the account's own) and what the head of the form shows of the account.
#include "accounting/base/FormRows.h"

#include <functional>
#include <span>

class Line;

// What a recording moves one running balance of a form by: its debit and credit there, and
// whether the account is the recording's debit or its credit account.
struct FormBooking {
    long double debit = 0.0L;
    long double credit = 0.0L;
    int debitSide = 0;
    int creditSide = 0;
};

// How a running balance reads a recording: from the recording and what it books on the account
// as posting booked it, the amounts this balance moves by.
using FormReading = std::function<FormBooking(const Line& recording, const FormBooking& booked)>;

// One running balance of an account form: the columns its amounts and carry go to, the carry,
// and its reading (empty: what the recording books on the account).
struct FormCarry {
    FormAmounts columns;
    long double carry = 0.0L;
    FormReading reading;
};

// What the head of a book's account form shows: the title's text, the opening line's text, the
// Accounts columns the print header gives after the code, and the Accounts column each running
// balance starts from (one per FormCarry, in their order).
struct AccountFormHead {
    int titleId;
    int openingTextId;
    std::span<const int> headerColumns;
    std::span<const int> openingColumns;
};

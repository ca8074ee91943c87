#pragma once

#include <functional>

class QDialog;

// Every modal form of the system is run through here, so that tests answer it in place of the
// user and never wait on a real modal loop. Answers the form's result (QDialog::Accepted or
// QDialog::Rejected).
int ExecutarModal(QDialog &form);

using TExecutorModal = std::function<int(QDialog &form)>;
void DefinirExecutorModal(TExecutorModal executor); // empty: the real modal loop

#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class TFormLoading;

// Wait window around a long operation: while it is up every other window of the program is
// disabled. Create it, Show, run the work, Close; the destructor re-enables the windows
// even when Close was never reached (the work failed).
class TLoading
{
public:
    TLoading();
    ~TLoading();
    TLoading(const TLoading &) = delete;
    TLoading &operator=(const TLoading &) = delete;

    // False when the window could not be shown: there is no wait window then, and the
    // disabled windows come back with Close.
    bool Show(const QString &Titulo, const QString &Info);
    void ShowUpdate(const QString &Titulo, const QString &Info);
    void Close();

    TFormLoading *Formulario() const { return m_form; }
    // The windows Show disabled, enabled again by Close.
    QList<QPointer<QWidget>> WindowList;

private:
    // The window goes back to the process's reserve, or is freed when it failed.
    void LiberarFormulario(bool reutilizar = true);
    TFormLoading *m_form = nullptr;
};

// The wait window in use, nullptr when there is none.
TFormLoading *FormLoading();

// Runs inside Show once the windows are disabled; tests make it throw to check the clean-up.
void DefinirPassoShowLoading(std::function<void(TFormLoading &)> passo);

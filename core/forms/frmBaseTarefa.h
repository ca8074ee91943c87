#pragma once

#include "core/forms/frmDialogoGenericoComum.h"

class QCloseEvent;

// A tool window whose job runs on a thread of its own while the window keeps painting: while
// the job runs the window cannot be closed (Esc, the close button, reject). Its help button's
// click shows the window's help.
class TFormBaseTarefa : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    bool Executando() const { return FExecutando; }
    void BtnAjudaClick();
    void reject() override;

protected:
    using TFormDialogoGenericoComum::TFormDialogoGenericoComum;

    void DefinirExecutando(bool executando) { FExecutando = executando; }
    void closeEvent(QCloseEvent *event) override;

private:
    bool FExecutando = false;
};

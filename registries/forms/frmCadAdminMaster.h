#pragma once

#include "core/forms/frmDialogoGenerico.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTextEdit;

// Registration of the AdminMaster, the principal user: the person as an employee, the
// AdminMaster record and a login holding every right. Closes with OK once registered.
class TFormCadAdminMaster : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormCadAdminMaster(QWidget *parent = nullptr);

    QGroupBox *GrpInformacoes = nullptr;
    QLineEdit *EdtNome = nullptr;
    QComboBox *CombSexo = nullptr; // "M" or "F"; nothing chosen at first
    QLineEdit *EdtEmail = nullptr;
    QGroupBox *GrpCadastroAcesso = nullptr;
    QLineEdit *EdtLogin = nullptr;
    QLineEdit *EdtSenha = nullptr;
    QCheckBox *ChkAceitoTermo = nullptr;
    QTextEdit *RchContrato = nullptr; // the terms of use, read-only

    // The terms of use file beside the executable.
    static QString ArquivoTermosUso();
    // Tests point it elsewhere; an empty text returns to the file beside the executable.
    static void DefinirArquivoTermosUso(const QString &arquivo);

protected:
    void FormCreate() override;
    bool Validar() override;
    bool Confirmar() override;
};

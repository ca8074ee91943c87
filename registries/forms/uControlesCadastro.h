#pragma once

// Building blocks of the record forms' layouts (persons, products, services).

#include "core/forms/uControlesFormulario.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"

#include <QList>
#include <QString>

class QDialog;
class QGridLayout;
class QLayout;
class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class TKVORM;

// While alive, the program is filling the form: its changes do not make the record dirty.
class TPreenchendoForm
{
public:
    explicit TPreenchendoForm(int &contador)
        : m_contador(contador)
    {
        ++m_contador;
    }
    ~TPreenchendoForm() { --m_contador; }
    TPreenchendoForm(const TPreenchendoForm &) = delete;
    TPreenchendoForm &operator=(const TPreenchendoForm &) = delete;

private:
    int &m_contador;
};

QPlainTextEdit *CriarMemo(QWidget *pai, const char *nome);
QTableWidget *CriarGrid(QWidget *pai, const char *nome, const QList<TColunaGrid> &colunas);
QGridLayout *Grade(QWidget *w, int margem = 8);

// The footer of a record form under a separator: "Ajuda", "Novo" and "Salvar" at the right; the
// form adds it to its own layout. Answers the footer's row, for a form that puts more in it.
QHBoxLayout *CriarRodapeCadastro(QWidget *form, QLayout *layoutForm, QPushButton *&ajuda, QPushButton *&novo,
                                 QPushButton *&salvar);

// "OK" (the default button, accepting through the dialog's own check) and "Cancelar" at the
// right of a small dialog.
QHBoxLayout *CriarBotoesOKCancelar(QDialog *dialogo, QPushButton *&ok, QPushButton *&cancelar);

// Inserts (novo: also storing the new key in the counter, both in one transaction) or updates
// the entity, then tells the user "incluído" or "editado". On a failure tells why (the
// update's failure with tipoErroEdicao) and answers false; the new key goes to id.
bool GravarCadastro(TKVORM &entidade, bool novo, const QString &contador, int &id, TCVTipoMsg tipoErroEdicao);

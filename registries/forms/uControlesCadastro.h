#pragma once

// Building blocks of the record forms' layouts (persons, products, services).

#include "core/forms/frmCadRegistro.h"
#include "core/forms/uControlesFormulario.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"

#include <QList>
#include <QString>

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class TKVORM;

QPlainTextEdit *CriarMemo(QWidget *pai, const char *nome);
QTableWidget *CriarGrid(QWidget *pai, const char *nome, const QList<TColunaGrid> &colunas);
QGridLayout *Grade(QWidget *w, int margem = 8);

// "OK" (the default button, accepting through the dialog's own check) and "Cancelar" at the
// right of a small dialog.
QHBoxLayout *CriarBotoesOKCancelar(QDialog *dialogo, QPushButton *&ok, QPushButton *&cancelar);

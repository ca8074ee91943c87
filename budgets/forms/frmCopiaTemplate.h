#pragma once

#include "core/forms/frmDialogoGenerico.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

// Asks the name, description and features of a copy of a Word template.
class TFormCopiaTemplate : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormCopiaTemplate(QWidget *parent = nullptr);

    QLineEdit *EdtNomeArquivoTemplate = nullptr;
    QLineEdit *EdtDescricaoTemplate = nullptr;
    QGroupBox *RzGroupInformacao = nullptr;
    // "Capa", "Desconto", "Observação", "Complementos", in that order.
    QList<QCheckBox *> ItensInformacao;

protected:
    void FormCreate() override;
    bool Validar() override;
};

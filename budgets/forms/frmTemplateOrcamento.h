#pragma once

#include "core/forms/frmDialogoGenerico.h"
#include "platform/IniFile.h"

class QLabel;
class QListWidget;
class QScrollArea;

// Chooses the budget report's template among the sections of "template_orcamento.ini", with a
// picture of each; OK makes it the template of this workstation.
class TFormTemplateOrcamento : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormTemplateOrcamento(QWidget *parent = nullptr);

    QListWidget *ListBXTemplate = nullptr; // each entry keeps its INI section
    QScrollArea *ScrBoxImagemVisualizacao = nullptr;
    QLabel *ImgVisualizacao = nullptr;
    ::IniFile IniFile; // the open "template_orcamento.ini"

    // A description as a section name: without accents, lower case, blanks as "_".
    static QString NomeSecao(const QString &Texto);
    // The entry of the first section, in file order, whose template is that file; -1 when none.
    int IndiceTemplate(const QString &Template) const;
    // The INI section of an entry; empty for none.
    QString SecaoEntrada(int Indice) const;
    void CarregarTemplates();
    void ListBXTemplateClick();

protected:
    void FormCreate() override;
    void BtnOKClick() override;
};

#pragma once

#include "core/forms/frmDialogoGenerico.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;

// The Word templates of the user's template folder: which one is the default, what each one
// shows (from its sidecar), the PDF option, and opening, copying and deleting templates.
class TFormOpcaoDocx : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormOpcaoDocx(QWidget *parent = nullptr);

    QLabel *LblTituloTemplate = nullptr;
    QListWidget *FileListBXDocx = nullptr; // the "*.docx" files of the folder
    QMenu *PMTemplate = nullptr;
    QAction *A1 = nullptr; // "Abrir Template"
    QAction *E1 = nullptr; // "Criar Cópia Template"
    QAction *D1 = nullptr; // "Deletar Template"
    QLabel *LblDireitorio = nullptr;
    QLabel *LblInfoOpcao = nullptr;
    QLabel *LblInfoMS = nullptr;
    QGroupBox *GrpInformativo = nullptr;
    QLabel *LblTituloDescricao = nullptr;
    QLabel *LblInfoDescricao = nullptr;
    QLabel *ImgCapa = nullptr;
    QLabel *ImgDesconto = nullptr;
    QLabel *ImgObs = nullptr;
    QLabel *ImgComplementos = nullptr;
    QCheckBox *ChkConverterPDF = nullptr;

    QString Pasta; // the template folder, with a trailing "/"

    // The entry of that exact file name (case-sensitive), -1 when none.
    int LocalizarTemplate(const QString &Nome) const;
    QString TemplateSelecionado() const; // the file name, empty for none
    void CarregarLista();
    void CarregarInfoTemplate();
    // 0 not declared, 1 false, 2 true; all four 0 also empties the description.
    void ExibirRecursos(int Capa, int Desconto, int Complementos, int Observacao);
    // 0 open, 1 copy, 2 delete the selected template.
    void ExecutarAcaoTemplate(int Acao);
    void AbrirPasta();

protected:
    void FormCreate() override;
    void FormShow() override;
    bool Validar() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};

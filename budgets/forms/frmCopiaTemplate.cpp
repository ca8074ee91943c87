/*
 * Builds the dialog that collects a file name, a description and four optional features for a copy
 * of a DOCX template. It copies nothing itself: the answers stay in the public widgets for the
 * caller to read. The constructor creates the fields, FormCreate adjusts them after the base
 * dialog's own setup, and Validar refuses blank text.
 */
#include "budgets/forms/frmCopiaTemplate.h"

#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QString Titulo = QStringLiteral("Template DOCX");
} // namespace

TFormCopiaTemplate::TFormCopiaTemplate(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormCopiaTemplate"));
    LblTitulo->setText(QStringLiteral("Cópia de Novo Template"));
    LblDescricao->setText(QStringLiteral("Realiza a cópia de um template a partir de outro"));
    DefinirLogo(13);
    HelpContext = 237;

    EdtNomeArquivoTemplate = new QLineEdit(Conteudo);
    EdtNomeArquivoTemplate->setObjectName(QStringLiteral("EdtNomeArquivoTemplate"));
    EdtNomeArquivoTemplate->setMaxLength(100);
    EdtDescricaoTemplate = new QLineEdit(Conteudo);
    EdtDescricaoTemplate->setObjectName(QStringLiteral("EdtDescricaoTemplate"));
    EdtDescricaoTemplate->setMaxLength(200);
    RzGroupInformacao = new QGroupBox(QStringLiteral("Informação adicionais"), Conteudo);
    RzGroupInformacao->setObjectName(QStringLiteral("RzGroupInformacao"));
    auto *grupo = new QVBoxLayout(RzGroupInformacao);
    // The boxes are appended in the order of this list, so a position in ItensInformacao
    // identifies the feature: 0 is "Capa" and 3 is "Complementos". Reordering the texts changes
    // what each index means to a reader of the list.
    for (const QString &texto : {QStringLiteral("Capa"), QStringLiteral("Desconto"), QStringLiteral("Observação"),
                                 QStringLiteral("Complementos")}) {
        auto *c = new QCheckBox(texto, RzGroupInformacao);
        grupo->addWidget(c);
        ItensInformacao.append(c);
    }

    auto *l = new QVBoxLayout(Conteudo);
    l->setContentsMargins(16, 12, 16, 8);
    l->addWidget(new QLabel(QStringLiteral("Nome do arquivo do template (sem extensão):"), Conteudo));
    l->addWidget(EdtNomeArquivoTemplate);
    l->addWidget(new QLabel(QStringLiteral("Descrição:"), Conteudo));
    l->addWidget(EdtDescricaoTemplate);
    l->addSpacing(6);
    l->addWidget(RzGroupInformacao);
    l->addStretch(1);
    setWindowTitle(QStringLiteral("Copia Novo Template"));
    resize(460, 400);
}

void TFormCopiaTemplate::FormCreate()
{
    // The base step goes first, so that the case setting and the title below are applied on top of
    // it.
    TFormDialogoGenerico::FormCreate();
    // The common look makes edits upper case; a description keeps what was typed.
    DefinirCaixaTexto(EdtDescricaoTemplate, ecNormal);
    setWindowTitle(QStringLiteral("Copia Novo Template"));
}

// Stops at the first blank field and moves the focus there, so one message appears per attempt.
// Trimming serves the test only: " abc " passes and keeps its spaces in the edit.
bool TFormCopiaTemplate::Validar()
{
    const auto vazio = [](const QString &item) {
        TKVMsgBox::Msg(Titulo, QStringLiteral("Digite o item #1."), msgAtencao, {item});
        return false;
    };
    if (EdtNomeArquivoTemplate->text().trimmed().isEmpty()) {
        EdtNomeArquivoTemplate->setFocus();
        return vazio(QStringLiteral("nome do arquivo do template"));
    }
    if (EdtDescricaoTemplate->text().trimmed().isEmpty()) {
        EdtDescricaoTemplate->setFocus();
        return vazio(QStringLiteral("descrição do template"));
    }
    return true;
}

/*
 * Edits one label sheet model: description, print orientation, number of columns, and label width
 * and height in millimetres. FormShow fills the fields from the stored record when editing,
 * Validar refuses missing values, and Confirmar writes a TEtiqueta back as an insert or an update.
 * The caller sets Status, and IDEtiqueta for an edit, before the form is shown. After an insert
 * IDEtiqueta holds the new record's identifier.
 */
#include "budgets/forms/frmEtiqueta.h"

#include "budgets/uEtiqueta.h"
#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "platform/ImageList.h"
#include "registries/forms/uCombosAuxiliares.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Makes a spin box for whole numbers from 0 to 100. Zero stands for "not filled in", because
// Validar refuses it, so the values that can be confirmed run from 1 to 100.
QSpinBox *Medida(QWidget *pai, const char *nome, const QString &sufixo)
{
    auto *s = new QSpinBox(pai);
    s->setObjectName(QString::fromLatin1(nome));
    // QSpinBox clamps whatever is set outside its range: setValue(120) would show 100. Larger
    // measures need a wider range here first.
    s->setRange(0, 100);
    DefinirTag(s, 1); // keeps its range when the form is standardised
    s->setSuffix(sufixo);
    s->setAlignment(Qt::AlignRight);
    s->setMinimumWidth(90);
    return s;
}

} // namespace

TFormEtiqueta::TFormEtiqueta(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormEtiqueta"));
    LblTitulo->setText(QStringLiteral("Etiquetas"));
    setWindowTitle(LblTitulo->text());
    LblDescricao->setText(QStringLiteral("Configure as medidas das etiquetas"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("img64_configuracao")));
    HelpContext = 163;

    EdtDescricaoEtiqueta = new QLineEdit(Conteudo);
    EdtDescricaoEtiqueta->setObjectName(QStringLiteral("EdtDescricaoEtiqueta"));
    EdtDescricaoEtiqueta->setMaxLength(100);
    CombModoImpressao = new QComboBox(Conteudo);
    CombModoImpressao->setObjectName(QStringLiteral("CombModoImpressao"));
    DefinirOpcaoCombo(CombModoImpressao, -2);
    // Codes and texts run in parallel, "R" with "Retrato" and "P" with "Paisagem". FormShow
    // depends on this order, since it selects by index: 0 for "R", 1 for "P".
    CopiarItensValores(CombModoImpressao, {QStringLiteral("R"), QStringLiteral("P")},
                       {QStringLiteral("Retrato"), QStringLiteral("Paisagem")});
    // Starts with no choice, so that Validar can tell by the index -1 that the user has not picked
    // an orientation.
    CombModoImpressao->setCurrentIndex(-1);
    SpnQtdeColunas = Medida(Conteudo, "SpnQtdeColunas", QString());
    SpnLargura = Medida(Conteudo, "SpnLargura", QStringLiteral(" mm"));
    SpnAltura = Medida(Conteudo, "SpnAltura", QStringLiteral(" mm"));

    auto *g = new QGridLayout(Conteudo);
    g->setContentsMargins(16, 14, 16, 10);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(10);
    g->addWidget(CriarRotulo(QStringLiteral("Descrição Modelo Etiqueta:"), Conteudo), 0, 0);
    g->addWidget(EdtDescricaoEtiqueta, 0, 1, 1, 5);
    g->addWidget(CriarRotulo(QStringLiteral("Modo de Impressão:"), Conteudo), 1, 0);
    g->addWidget(CombModoImpressao, 1, 1, 1, 2);
    g->addWidget(CriarRotulo(QStringLiteral("Qtde Colunas"), Conteudo), 2, 0);
    g->addWidget(SpnQtdeColunas, 2, 1);
    g->addWidget(CriarRotulo(QStringLiteral("Largura (mm)"), Conteudo), 3, 0);
    g->addWidget(SpnLargura, 3, 1);
    g->addWidget(CriarRotulo(QStringLiteral("Altura (mm)"), Conteudo), 3, 2);
    g->addWidget(SpnAltura, 3, 3);
    g->setColumnStretch(5, 1);
    g->setRowStretch(4, 1);
    resize(480, 330);
}

void TFormEtiqueta::FormShow()
{
    TFormDialogoGenerico::FormShow();
    // A new model has nothing to read and keeps the blank fields set up by the constructor.
    if (Status != mEditar)
        return;
    TEtiqueta e;
    try {
        e.ObterDados(IDEtiqueta);
    } catch (const std::exception &erro) {
        MsgFalha(lcBudgets(), QStringLiteral("Erro"), QStringLiteral("Não foi possível ler o modelo de etiqueta."),
                 CausaErro(erro));
        return;
    }
    EdtDescricaoEtiqueta->setText(e.Descricao);
    // Only "R" selects the first entry; every other stored code shows as "Paisagem".
    CombModoImpressao->setCurrentIndex(e.ModoImpressao == QLatin1String("R") ? 0 : 1);
    SpnQtdeColunas->setValue(e.QtdeColunas);
    SpnLargura->setValue(e.Largura);
    SpnAltura->setValue(e.Altura);
}

// Checks the fields from top to bottom and reports just the first one missing. A description of
// spaces alone counts as blank.
bool TFormEtiqueta::Validar()
{
    const auto falta = [](const QString &campo) {
        MsgInformacaoEmBranco(campo);
        return false;
    };
    if (EdtDescricaoEtiqueta->text().trimmed().isEmpty())
        return falta(QStringLiteral("a descrição da etiqueta"));
    if (CombModoImpressao->currentIndex() < 0)
        return falta(QStringLiteral("o modo de impressão"));
    if (SpnQtdeColunas->value() == 0)
        return falta(QStringLiteral("a quantidade de colunas"));
    if (SpnLargura->value() == 0)
        return falta(QStringLiteral("a largura"));
    if (SpnAltura->value() == 0)
        return falta(QStringLiteral("a altura"));
    return true;
}

// Does no checks of its own, so it relies on Validar having passed. The result tells whether the
// record was stored.
bool TFormEtiqueta::Confirmar()
{
    TEtiqueta e;
    e.Descricao = EdtDescricaoEtiqueta->text();
    e.ModoImpressao = ValorSelecionado(CombModoImpressao);
    e.QtdeColunas = SpnQtdeColunas->value();
    e.Largura = SpnLargura->value();
    e.Altura = SpnAltura->value();
    // Every status other than mEditar is saved as a new record.
    const bool novo = Status != mEditar;
    // Atualizar needs the identifier of the record being edited; an insert leaves the ID as
    // TEtiqueta initialises it.
    if (!novo)
        e.ID = IDEtiqueta;
    if (!(novo ? e.Salvar() : e.Atualizar())) {
        MsgFalha(lcBudgets(), QStringLiteral("Erro"),
                 novo ? QStringLiteral("Ocorreu um erro ao incluir o registro.")
                      : QStringLiteral("Ocorreu um erro ao editar o registro."),
                 e.UltimoErro());
        return false;
    }
    // Read only after Salvar succeeded, when the object carries the identifier of the new record.
    if (novo)
        IDEtiqueta = e.ID;
    TKVMsgBox::Msg(QStringLiteral("Sucesso"),
                   novo ? QStringLiteral("O registro foi incluído com sucesso.")
                        : QStringLiteral("O registro foi editado com sucesso."),
                   msgInformacao);
    return true;
}

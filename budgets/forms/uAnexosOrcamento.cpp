/*
 * Supplies the texts, file filters and small widget builders for the attachment panels, together
 * with the check that a grid row is selected before a command acts on it.
 */
#include "budgets/forms/uAnexosOrcamento.h"

#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "platform/ImageList.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

const QString TituloInclusaoAnexo = QStringLiteral("Documentos Digitalizados");
const QString FalhaInclusaoAnexo = QStringLiteral("Ocorreu um erro no processo de inclusão do arquivo.");
// Entries alternate between caption and pattern, separated by "|": "Imagem PNG (*.png)" is the
// text shown and "*.png" the pattern, so a new type needs both parts. This constant has to stay
// above FiltroDesenhosAnexo, which is built from it; constants in one source file are initialised
// in the order they are written.
const QString FiltroImagensAnexo
    = QStringLiteral("Arquivos Imagens (*.png;*.jpeg;*.jpg;*.bmp)|*.png;*.jpeg;*.jpg;*.bmp|Imagem JPEG / JPG "
                     "(*.jpeg;*.jpg)|*.jpeg;*.jpg|"
                     "Imagem PNG (*.png)|*.png|Imagem BMP (*.bmp)|*.bmp");
// Every kind of document a project may bring, spreadsheets of both Excel formats included.
const QString FiltroDesenhosAnexo = FiltroImagensAnexo
    + QStringLiteral("|Arquivo DWG (*.dwg)|*.dwg|Arquivo Excel(*.xls;*.xlsx)|*.xls;*.xlsx|Arquivo CSV (*.csv)|*.csv|"
                     "Arquivo PDF (*.pdf)|*.pdf|Arquivo ZIP (*.zip)|*.zip|Arquivo 7ZIP (*.7zip)|*.7zip|"
                     "Arquivo Word (*.doc;*.docx)|*.doc;*.docx|Arquivo RTF (*.rtf)|*.rtf");

QLabel *DicaAnexos(QWidget *Pai, const QString &SegundaLinha)
{
    auto *l = new QLabel(QStringLiteral("Para editar a descrição, clique diretamente sobre a mesma.\n") + SegundaLinha,
                         Pai);
    l->setStyleSheet(QStringLiteral("color: #505050;"));
    return l;
}

QPushButton *BotaoAnexos(QWidget *Pai, const char *Nome, const QString &Texto, int Imagem)
{
    auto *b = new QPushButton(Texto, Pai);
    b->setObjectName(QString::fromLatin1(Nome));
    b->setIcon(dtmPrincipal().ImgLista24.icon(Imagem));
    return b;
}

bool SemSelecaoAnexo(const QTableWidget *Grade)
{
    // Rows count from 0, so row 0 is a valid selection and only a negative answer means none. True
    // tells the caller to stop.
    if (LinhaSelecionada(Grade) >= 0)
        return false;
    TKVMsgBox::Msg(QStringLiteral("Registro não selecionado"), QStringLiteral("Defina um registro."), msgAtencao);
    return true;
}

-- The statement lists a paid installment on its payment date and an open one on its due date:
-- this index holds the installments of each kind in that order, with every column the statement
-- reads, so a period is one range of it and the whole period is read without a sort.
CREATE INDEX ix_Parcelas_Contas_listagem ON tb_Parcelas_Contas
    (tipoConta, COALESCE(dataPagamento, dataVencimento), dataPagamento, dataVencimento, ID, contaID, parcela, pago, valor);

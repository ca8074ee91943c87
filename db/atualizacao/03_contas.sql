-- The accounts tables of older files held only the columns the person and description checks
-- read; the rest of their columns are added (their rows, if any, are kept).
ALTER TABLE tb_Contas_Pagar ADD COLUMN referencia TEXT;
ALTER TABLE tb_Contas_Pagar ADD COLUMN valor REAL;
ALTER TABLE tb_Contas_Pagar ADD COLUMN observacaoConta TEXT;
ALTER TABLE tb_Contas_Pagar ADD COLUMN orcamentoN TEXT;
ALTER TABLE tb_Contas_Pagar ADD COLUMN notaFiscalN TEXT;
ALTER TABLE tb_Contas_Receber ADD COLUMN referencia TEXT;
ALTER TABLE tb_Contas_Receber ADD COLUMN valor REAL;
ALTER TABLE tb_Contas_Receber ADD COLUMN observacaoConta TEXT;
ALTER TABLE tb_Contas_Receber ADD COLUMN orcamentoN TEXT;
ALTER TABLE tb_Contas_Receber ADD COLUMN notaFiscalN TEXT;

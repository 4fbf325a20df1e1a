import { expect, test } from 'vitest';
import { checkTables } from './tableCheck';

test('every fixed table agrees with its committed copy', () => {
  expect(checkTables()).toEqual([]);
});
